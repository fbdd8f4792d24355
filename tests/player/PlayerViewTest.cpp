#include "platform/media/FakeMediaBackend.h"
#include "platform/ui/Clock.h"
#include "player/screens/CustomPlayerView.h"
#include "platform/ui/Label.h"
#include "player/screens/DwDirectionalPanGestureRecongnizer.h"
#include "player/screens/GestureInstroduceView.h"
#include "player/screens/MovieSlider.h"
#include "player/screens/PlayerControlView.h"
#include "player/screens/PlayerDelegates.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

// Writes down what the player view tells its delegates.
class ViewLog final : public QObject, public CustomPlayerViewDelegate
{
public:
    void didStartToPlayInPlayerView(CustomPlayerView *) override { events << QStringLiteral("start"); }
    void didFailToPlayInPlayerView(CustomPlayerView *) override { events << QStringLiteral("fail"); }
    void playerViewPlayedTime(CustomPlayerView *, double seconds) override
    {
        events << QStringLiteral("tick %1").arg(seconds);
    }
    void didEndPlayInPlayerView(CustomPlayerView *) override { events << QStringLiteral("end"); }
    void playerViewDidFinishedCaculateDuration(CustomPlayerView *, double seconds) override
    {
        events << QStringLiteral("duration %1").arg(seconds);
    }
    QStringList events;
};

struct ViewUnderTest
{
    ScopedManualClock clock;
    CustomPlayerView view{QRectF(0, 0, 375, 211)};
    ViewLog log;
    FakeMediaBackend *player = new FakeMediaBackend;

    ViewUnderTest()
    {
        view.forwardDelegate(&log);
        view.setPlayer(player);
    }
};

} // namespace

TEST(PlayerView, StartsWhenReadyAndTicksOnlyWithADurationAndNoSeek)
{
    ViewUnderTest t;
    t.player->playTo(1); // not playing yet: nothing
    t.player->makeReady(6);
    EXPECT_TRUE(t.view.isPlaying());
    EXPECT_TRUE(t.player->isPlaying());
    EXPECT_EQ(t.view.playerControlView()->playStatus(), 0);
    EXPECT_TRUE(t.view.playerControlView()->canPanToChangeProgress()) << "the default link opens seeking";
    t.player->playTo(2.5);
    EXPECT_EQ(t.log.events, (QStringList{"duration 6", "start", "tick 2.5"}));

    // Two seeks in a row: the first finishes NO and does not play; no tick meanwhile.
    t.log.events.clear();
    QStringList seeks;
    t.view.seekToTime(4, [&](bool finished) { seeks << QStringLiteral("first %1").arg(finished); });
    t.view.seekToTime(5, [&](bool finished) { seeks << QStringLiteral("second %1").arg(finished); });
    EXPECT_EQ(seeks, QStringList{"first 0"});
    EXPECT_TRUE(t.view.isSeeking());
    t.player->playTo(6.5);
    EXPECT_TRUE(t.log.events.isEmpty());
    t.player->finishSeek();
    EXPECT_EQ(seeks, (QStringList{"first 0", "second 1"}));
    EXPECT_FALSE(t.view.isSeeking());
    EXPECT_EQ(t.log.events, QStringList{"start"}) << "a finished seek while playing restarts";
}

// A stream is ready before it knows its duration: what it plays meanwhile reaches the bar
// and the delegates once the duration is known, and a seek or a stop drops what was held.
TEST(PlayerView, TicksBeforeALateDurationArePassedOnWhenItComes)
{
    ViewUnderTest t;
    t.player->setDurationLateBy(2);
    t.player->makeReady(6);
    PlayerControlView *bar = t.view.playerControlView();
    t.player->playTo(1.5);
    EXPECT_EQ(bar->totalTimeLabel()->text(), QStringLiteral("00:00/--:--"));
    EXPECT_EQ(t.view.totalMovieDuration(), 0);
    t.player->playTo(2.5);
    EXPECT_EQ(t.view.totalMovieDuration(), 6);
    EXPECT_EQ(t.log.events, (QStringList{"duration 0", "start", "duration 6", "tick 1.5", "tick 2.5"}));
    EXPECT_EQ(bar->totalTimeLabel()->text(), QStringLiteral("00:02/00:06"));
    EXPECT_NEAR(bar->sliderBarValue(), 2.5 / 6, 1e-6);
    t.player->playTo(3.5);
    EXPECT_EQ(t.log.events.last(), QStringLiteral("tick 3.5"));
    t.player->learnDuration(6);
    EXPECT_EQ(t.log.events.last(), QStringLiteral("tick 3.5")) << "the same duration again is no news";

    // Across a seek the held ticks keep their order, so the last one is where playback is;
    // after a stop nothing of the old item arrives.
    for (const bool bySeek : {true, false}) {
        ViewUnderTest u;
        u.player->makeReady(0);
        u.player->playTo(1.5);
        u.player->playTo(2.5);
        if (bySeek) {
            u.view.seekToTime(1, nullptr);
            u.player->finishSeek();
            u.player->playTo(2.2);
        } else {
            u.view.stop();
        }
        u.player->learnDuration(6);
        const QStringList expected = bySeek
            ? QStringList{"duration 0", "start", "start", "duration 6", "tick 1.5", "tick 2.5", "tick 2.2"}
            : QStringList{"duration 0", "start"};
        EXPECT_EQ(u.log.events, expected) << bySeek;
    }
}

TEST(PlayerView, PausesBuffersFailsAndStops)
{
    ViewUnderTest t;
    t.view.setAutoPlay(false);
    t.player->makeReady(30);
    EXPECT_TRUE(t.view.isReadyToPlay());
    EXPECT_FALSE(t.view.isPlaying()) << "without auto-play nothing starts";
    t.view.play();
    EXPECT_TRUE(t.view.isPlaying());

    // The user's pause holds against play(); the bar's button (forcePlay) plays.
    t.view.pauseByUser(true);
    t.view.play();
    EXPECT_FALSE(t.view.isPlaying());
    t.view.playerControlView()->setPlayStatus(1);
    t.view.playerControlView()->actionChangePlayStatus(nullptr);
    EXPECT_TRUE(t.view.isPlaying());

    // The buffer runs dry: waits for more than 10 s ahead before going on.
    t.view.setAutoPlay(true);
    t.player->runOutOfBuffer();
    EXPECT_FALSE(t.view.isPlaying());
    EXPECT_FALSE(t.view.isPauseByUser());
    EXPECT_TRUE(t.view.pauseByBuffer());
    t.player->load(8);
    EXPECT_TRUE(t.view.pauseByBuffer());
    t.player->load(12);
    EXPECT_FALSE(t.view.pauseByBuffer());
    EXPECT_TRUE(t.view.isPlaying());

    // A failure stops, shows the retry button and turns seeking off; nothing of the old
    // item arrives afterwards.
    t.log.events.clear();
    t.player->fail();
    EXPECT_TRUE(t.view.isRetryShown());
    EXPECT_FALSE(t.view.playerControlView()->canPanToChangeProgress());
    t.player->playTo(20);
    t.player->end();
    EXPECT_EQ(t.log.events, QStringList{"fail"});
}

TEST(PlayerControls, BarHidesAfterFiveSecondsAndHelpGoesAwayAfterItsPictures)
{
    ScopedManualClock clock;
    PlayerControlView bar(QRectF(0, 0, 375, 211));
    EXPECT_FALSE(bar.hideControlView());
    clock.advance(5.1);
    EXPECT_TRUE(bar.hideControlView());
    bar.tapOnView();
    EXPECT_FALSE(bar.hideControlView());
    clock.advance(3);
    bar.tapOnView();
    bar.tapOnView();
    clock.advance(4);
    EXPECT_FALSE(bar.hideControlView()) << "showing again restarts the 5 s";
    clock.advance(1.5);
    EXPECT_TRUE(bar.hideControlView());

    // The total text is made once, from what is known when first asked.
    EXPECT_EQ(bar.totalTimeString(), "00:00");
    bar.setTotalSeconds(3725);
    EXPECT_EQ(bar.totalTimeString(), "00:00");

    bar.actionHelp(nullptr);
    QPointer<GestureInstroduceView> help = bar.findChild<GestureInstroduceView *>();
    ASSERT_TRUE(help);
    help->handleTap();
    EXPECT_TRUE(help && help->superview());
    help->handleTap();
    EXPECT_FALSE(help && help->superview());
}

TEST(PlayerControls, APanKeepsTheDirectionOfItsFirstMovement)
{
    struct Case
    {
        QPointF movement;
        int direction;
    };
    for (const Case &c : {Case{{5, 1}, 0}, Case{{1, 5}, 1}, Case{{-5, 2}, 2}, Case{{2, -5}, 3}}) {
        EXPECT_EQ(DwDirectionalPanGestureRecongnizer::directionOf(c.movement), c.direction)
            << c.movement.x() << "," << c.movement.y();
    }
}
