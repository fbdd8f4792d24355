#include "PlayerFixture.h"

#include "common/RecordingHud.h"
#include "common/TestSupport.h"
#include "core/config/AppConfig.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseManager.h"
#include "course/data/requests/PracticesModel.h"
#include "exam/screens/ExamScreensStartup.h"
#include "exam/screens/PractiseController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/media/FakeMediaBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "player/screens/CustomPlayerView.h"
#include "player/screens/EBDownloadErrorController.h"
#include "player/screens/EBFastButton.h"
#include "player/screens/EBToolBar.h"
#include "player/screens/ElearningBrowserController.h"
#include "player/screens/MovieSlider.h"
#include "player/screens/PlayerControlView.h"
#include "player/screens/PlayerScreenHooks.h"
#include "player/screens/QZ_MediaPlayerController.h"
#include "player/screens/VideoUnitProcessor.h"

#include <QAccessible>

namespace {

class MediaPlayerScreen : public PlayerTest
{
protected:
    // The practice page the player stops for is the exam screens'.
    MediaPlayerScreen() { installExamScreenHooks(); }

    static CourseAdditionalInfoModel::Ptr record()
    {
        return CourseManager::shareCourseManager()->additionOfCourseId(qint64(101));
    }
    // The browser's video, once its player is the screen the browser shows; null if it never is.
    VideoUnitProcessor *videoShownBy(ElearningBrowserController *browser)
    {
        auto *video = qobject_cast<VideoUnitProcessor *>(processor());
        const bool shown = video && waitUntil([&] {
            return video->player() && browser->currentViewController() == video->player();
        });
        return shown ? video : nullptr;
    }
    static std::shared_ptr<PracticesModel> practiceAt(int second)
    {
        auto practice = PracticesModel::create();
        practice->pause_point = second;
        return practice;
    }
    // A screen on its own, over a remote address, with stops at 30 and 90 s.
    QZ_MediaPlayerController *openScreen(bool read)
    {
        auto *screen = new QZ_MediaPlayerController;
        screen->setUrl(QUrl(QStringLiteral("http://127.0.0.1:1/clip.mp4")));
        screen->setCourse(fetchCourse(101));
        screen->setNodeId(QStringLiteral("10101"));
        screen->setPractises(QList<std::shared_ptr<PracticesModel>>{practiceAt(30), practiceAt(90)});
        screen->setEnableSlider(read);
        show(screen);
        return screen;
    }
    // A drag of the progress slider to `value`, released there.
    static void drag(PlayerControlView *bar, double value)
    {
        MovieSlider *slider = bar->playSlider();
        if (!slider->isUserInteractionEnabled())
            return;
        slider->sendActionsForControlEvents(Control::TouchDown);
        slider->setValue(value);
        slider->sendActionsForControlEvents(Control::ValueChanged);
        slider->sendActionsForControlEvents(Control::TouchUpInside);
    }
};

} // namespace

TEST_F(MediaPlayerScreen, SeekingWaitsForTheHostAndStopsShortOfAPracticeNotReached)
{
    auto *screen = openScreen(false);
    FakeMediaBackend *player = FakeMediaBackend::last();
    ASSERT_TRUE(player);
    player->makeReady(100);
    player->playTo(10);
    EXPECT_EQ(screen->currentPlayedSeconds(), 10);
    PlayerControlView *bar = screen->customPlayerView()->playerControlView();
    EXPECT_FALSE(bar->canPanToChangeProgress()) << "an unread courseware refuses seeking";
    drag(bar, 0.2);
    EXPECT_EQ(player->seekCount(), 0);

    screen->setEnableSlider(true);
    EXPECT_TRUE(bar->canPanToChangeProgress());
    // Past the practice at 30 s: held at 2 s before the dragged second, and playback stays
    // where it was instead of jumping over the practice.
    drag(bar, 0.5);
    player->finishSeek();
    EXPECT_EQ(player->lastSeekTarget(), 10);
    EXPECT_DOUBLE_EQ(bar->sliderBarValue(), 0.1);
    // Before it: the seek goes through, in whole seconds, and playback goes on.
    drag(bar, 0.255);
    EXPECT_EQ(player->lastSeekTarget(), 25);
    player->finishSeek();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(screen->customPlayerView()->isPlaying());
}

TEST_F(MediaPlayerScreen, AFailedOrUnstartedPlaybackKeepsTheResumePoint)
{
    record()->setVidoPlayedSeconds(40, 35, QStringLiteral("10101"));
    auto *screen = openScreen(true);
    FakeMediaBackend::last()->fail();
    EXPECT_TRUE(screen->customPlayerView()->isRetryShown());
    EXPECT_FALSE(screen->customPlayerView()->playerControlView()->canPanToChangeProgress());
    back();
    EXPECT_EQ(record()->getLastPlayedSecondsWithNodeID(QStringLiteral("10101")), 35);
    EXPECT_EQ(record()->getVideoPlayedSecondsWithNodeID(QStringLiteral("10101")), 40);

    // Played and left: both points are stored.
    auto *again = openScreen(true);
    again->setPlayedSeconds(40);
    FakeMediaBackend::last()->makeReady(100);
    FakeMediaBackend::last()->playTo(52);
    back();
    EXPECT_EQ(record()->getLastPlayedSecondsWithNodeID(QStringLiteral("10101")), 52);
    EXPECT_EQ(record()->getVideoPlayedSecondsWithNodeID(QStringLiteral("10101")), 52);
}

TEST_F(MediaPlayerScreen, AVideoCompletesAtEightyPercentAndThenAllowsSeeking)
{
    // Resumed past both practice stops, so no practice page interrupts.
    record()->setVidoPlayedSeconds(5, 5, QStringLiteral("10101"));
    auto course = courseWithChapters(101);
    auto *browser = openBrowser(course, QStringLiteral("10101"));
    VideoUnitProcessor *video = videoShownBy(browser);
    ASSERT_TRUE(video);
    QZ_MediaPlayerController *screen = video->player();
    EXPECT_FALSE(screen->url().isLocalFile()) << "no package on the device: the address";
    EXPECT_EQ(screen->practicePoints(), (QList<double>{2, 4}));
    stage().settle();
    FakeMediaBackend *player = FakeMediaBackend::last();
    player->makeReady(10);
    ASSERT_TRUE(player->hasPendingSeek());
    EXPECT_EQ(player->lastSeekTarget(), 5) << "starts where the learner stopped";
    player->finishSeek();
    player->playTo(7.5);
    EXPECT_EQ(video->maxSecond(), 7.5);
    EXPECT_FALSE(screen->customPlayerView()->playerControlView()->canPanToChangeProgress());
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 0);
    savePicture(QStringLiteral("player-video.png"));

    player->playTo(8.2);
    EXPECT_TRUE(screen->customPlayerView()->playerControlView()->canPanToChangeProgress());
    EXPECT_TRUE(screen->hasResetPlayTimeOnComplete());
    EXPECT_EQ(record()->getLastPlayedSecondsWithNodeID(QStringLiteral("10101")), 0);
    ASSERT_TRUE(waitForReads(1));
    player->playTo(9.5);
    stage().settle(1);
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 1) << "reported once";
}

// A stream reports itself ready before it knows its duration and plays a few seconds so.
// What it played then counts once the duration comes: the time, the slider, the practice it
// passed, and in the end the completion at 80 %, the read report and the next courseware.
TEST_F(MediaPlayerScreen, AStreamThatLearnsItsDurationLateStillCompletesAndReports)
{
    auto course = courseWithChapters(101);
    auto *browser = openBrowser(course, QStringLiteral("10101"));
    VideoUnitProcessor *video = videoShownBy(browser);
    ASSERT_TRUE(video);
    QZ_MediaPlayerController *screen = video->player();
    ASSERT_EQ(screen->practicePoints(), (QList<double>{2, 4}));
    stage().settle();
    FakeMediaBackend *player = FakeMediaBackend::last();
    ASSERT_TRUE(player);
    PlayerControlView *bar = screen->customPlayerView()->playerControlView();
    player->setDurationLateBy(3);
    player->makeReady(10);
    player->playTo(1.3);
    player->playTo(2.4);
    EXPECT_EQ(bar->totalTimeLabel()->text(), QStringLiteral("00:00/--:--")) << "nothing known yet";

    // The duration comes after the third tick: the ticks held meanwhile count, and the one
    // inside the practice's second stops playback there.
    player->playTo(3.2);
    EXPECT_EQ(screen->totalMovieDuration(), 10);
    EXPECT_EQ(screen->playedSeconds(), 2.4);
    EXPECT_EQ(video->maxSecond(), 2.4);
    EXPECT_EQ(bar->totalTimeLabel()->text(), QStringLiteral("00:02/00:10"));
    EXPECT_NEAR(bar->sliderBarValue(), 0.24, 1e-6);
    EXPECT_FALSE(player->isPlaying()) << "stopped for the practice it passed";
    stage().settle();
    auto *stack = qobject_cast<NavigationController *>(screen->presentedViewController());
    ASSERT_TRUE(stack);
    auto *practice = qobject_cast<PractiseController *>(stack->topViewController());
    ASSERT_TRUE(practice);
    screen->practiseControllerDidFinish(practice);
    stage().settle();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(screen->practicePoints(), QList<double>{4});

    // From here the ticks come as they are played.
    player->playTo(4.5);
    stage().settle();
    stack = qobject_cast<NavigationController *>(screen->presentedViewController());
    ASSERT_TRUE(stack && qobject_cast<PractiseController *>(stack->topViewController()));
    screen->practiseControllerDidFinish(qobject_cast<PractiseController *>(stack->topViewController()));
    stage().settle();
    player->playTo(7.5);
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 0);
    EXPECT_EQ(browser->toolbar()->btnNext()->status(), 1u) << "the next courseware waits";
    player->playTo(8.2);
    EXPECT_EQ(bar->totalTimeLabel()->text(), QStringLiteral("00:08/00:10"));
    EXPECT_NEAR(bar->sliderBarValue(), 0.82, 1e-6);
    EXPECT_TRUE(screen->hasResetPlayTimeOnComplete());
    EXPECT_TRUE(bar->canPanToChangeProgress()) << "complete: seeking allowed";
    ASSERT_TRUE(waitForReads(1));
    ASSERT_TRUE(waitUntil([&] { return browser->toolbar()->btnNext()->status() == 2u; }));
    EXPECT_FLOAT_EQ(float(record()->getVideoPlayedSecondsWithNodeID(QStringLiteral("10101"))), 8.2f);
}

TEST_F(MediaPlayerScreen, NoNetworkShowsTheErrorPageWhoseRefreshRetries)
{
    auto course = courseWithChapters(101);
    AppConfig::sharedConfig()->setIsReachAble(false);
    auto *browser = openBrowser(course, QStringLiteral("10101"));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("网络不可用，请检查网络设置"));
    auto *page = qobject_cast<EBDownloadErrorController *>(browser->currentViewController());
    ASSERT_TRUE(page);
    savePicture(QStringLiteral("player-error-page.png"));
    AppConfig::sharedConfig()->setIsReachAble(true);
    page->refreshButton()->activate();
    auto *video = qobject_cast<VideoUnitProcessor *>(processor());
    ASSERT_TRUE(waitUntil([&] { return video->player() != nullptr; }));
}

// Once the bars have faded, a screen reader finds only the picture: it is named after the
// courseware, and its press does what a tap does, bringing the bars and their controls back.
TEST_F(MediaPlayerScreen, ThePictureIsNamedAndItsPressBringsTheFadedBarsBack)
{
    auto course = courseWithChapters(101);
    auto *browser = openBrowser(course, QStringLiteral("10101"));
    VideoUnitProcessor *video = videoShownBy(browser);
    ASSERT_TRUE(video);
    QZ_MediaPlayerController *screen = video->player();
    FakeMediaBackend::last()->makeReady(100);
    stage().settle();
    PlayerControlView *bar = screen->customPlayerView()->playerControlView();
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(screen->view());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->text(QAccessible::Name), wareOf(course, QStringLiteral("10101"))->courseware_name);
    EXPECT_EQ(picture->role(), QAccessible::Button);
    QAccessibleActionInterface *actions = picture->actionInterface();
    ASSERT_TRUE(actions);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    const auto barShowing = [bar] {
        return !QAccessible::queryAccessibleInterface(bar->playButton())->state().invisible;
    };
    stage().settle(PlayerControlView::kAutoHideSeconds + 1);
    ASSERT_TRUE(bar->hideControlView()) << "the bars fade by themselves";
    ASSERT_FALSE(browser->barsVisible());
    ASSERT_FALSE(barShowing());
    EXPECT_FALSE(picture->state().invisible) << "the picture still shows";

    actions->doAction(QAccessibleActionInterface::pressAction());
    stage().settle(1);
    EXPECT_FALSE(bar->hideControlView());
    EXPECT_TRUE(browser->barsVisible());
    EXPECT_TRUE(barShowing()) << "the play button is told as showing again";
    EXPECT_EQ(bar->bottomMenuView()->alpha(), 1.0);
}

// The player's bars fade by a timer, or as the video starts: such a fade that comes due while
// the player is leaving must leave the navigation bar of the screen under it (the course
// detail would show with no title and no way back).
TEST_F(MediaPlayerScreen, AFadeAsThePlayerLeavesKeepsTheBarOfTheScreenUnderIt)
{
    auto course = courseWithChapters(101);
    auto *browser = openBrowser(course, QStringLiteral("10101"));
    VideoUnitProcessor *video = videoShownBy(browser);
    ASSERT_TRUE(video);
    FakeMediaBackend::last()->makeReady(100);
    stage().settle();
    NavigationController *navigation = browser->navigationController();
    ASSERT_TRUE(navigation);
    ASSERT_TRUE(browser->barsVisible());

    navigation->popViewControllerAnimated(true);
    video->hideBars();
    stage().settle(PlayerControlView::kAutoHideSeconds + 1);
    ASSERT_NE(navigation->topViewController(), browser);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

// The discussion button opens the question composer on the course's topic and posts what it
// hands back, both through the hooks the Q&A screens fill; the composer closes a moment after
// the post. Without those hooks the button opens nothing and nothing is posted.
TEST_F(MediaPlayerScreen, TheDiscussionOpensTheComposerOnTheCourseAndPostsThroughTheHooks)
{
    auto log = std::make_shared<QStringList>();
    VXProgressHUD::setBackend(std::make_shared<RecordingHud>(log));
    auto *screen = openScreen(true);
    const QString topic = QStringLiteral("#%1#").arg(screen->course()->course_name);
    screen->joinMediaDiscussInPlayerControlView(nullptr);
    screen->newQAController(nullptr, QStringLiteral("问"), false, {}, {});
    stage().settle();
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_TRUE(log->isEmpty()) << "no waiting box for a post that cannot go";

    PlayerScreenHooks &hooks = PlayerScreenHooks::shared();
    QString begun;
    NewQAControllerDelegate *told = nullptr;
    hooks.questionComposer = [&](ViewController *presenter, NewQAControllerDelegate *delegate, const QString &text) {
        begun = text;
        told = delegate;
        presenter->presentViewController(new ViewController, false);
    };
    QString posted;
    QList<qint64> receivers;
    std::function<void()> done;
    hooks.postQuestion = [&](const QString &content, const QList<QImage> &, const QList<qint64> &invited, bool,
                             std::function<void()> onPosted, BaseRequestInfo::ErrorBlock) {
        posted = content;
        receivers = invited;
        done = std::move(onPosted);
    };
    screen->joinMediaDiscussInPlayerControlView(nullptr);
    stage().settle();
    EXPECT_EQ(begun, topic);
    EXPECT_EQ(told, screen);
    ASSERT_TRUE(screen->presentedViewController());
    screen->newQAController(nullptr, topic + QStringLiteral("怎么做"), false, {}, {7, 9});
    EXPECT_EQ(posted, topic + QStringLiteral("怎么做"));
    EXPECT_EQ(receivers, (QList<qint64>{7, 9}));
    ASSERT_TRUE(done);
    done();
    EXPECT_TRUE(log->contains(QStringLiteral("success:发布成功")));
    stage().settle(0.5);
    EXPECT_TRUE(screen->presentedViewController()) << "the success shows a moment first";
    stage().settle(1);
    EXPECT_FALSE(screen->presentedViewController());
    hooks = {};
    VXProgressHUD::setBackend(nullptr);
}
