/*
 * Drives the older player screen with a fake media backend and checks what it tells its host,
 * shows on its bar and writes to the course record. The fixture opens the player on node 10101 of
 * course 101, to start at second 12. A test then plays the media by hand: it makes it ready,
 * finishes the opening seek, moves to a time, and ends, closes or fails it. The host collects the
 * reported seconds as they come, while the record is read after back() has left the screen.
 */
#include "PlayerFixture.h"

#include "common/TestSupport.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseManager.h"
#include "course/data/cipher/QZFileCryptHelper.h"
#include "course/data/requests/PracticesModel.h"
#include "platform/media/FakeMediaBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "player/screens/MovieSlider.h"
#include "player/screens/OldCustomPlayerView.h"
#include "player/screens/OldPlayerControlView.h"
#include "player/screens/OldQZ_MediaPlayerController.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kNode = QStringLiteral("10101");

class OldPlayer : public PlayerTest
{
protected:
    // Takes the place of the screen that opened the player, keeping the reported seconds in order
    // and counting the cancels.
    struct Host : OldQZ_MediaPlayerDelegate
    {
        int cancels = 0;
        QList<double> seconds;
        bool answersDidCancel() const override { return true; }
        void QZ_MediaPlayerControllerDidCancel(OldQZ_MediaPlayerController *player) override
        {
            // The host stops the player itself on a cancel; leaving the screen is then up to the
            // test, through back().
            ++cancels;
            player->stopPlay();
        }
        void onPlayInQZ_MediaPlayerController(OldQZ_MediaPlayerController *, double current, double) override
        {
            seconds.append(current);
        }
    };
    static CourseAdditionalInfoModel::Ptr record()
    {
        return CourseManager::shareCourseManager()->additionOfCourseId(qint64(101));
    }
    // All properties are set before show(), so the player has its host, node and start second when
    // the screen appears. A practiceAt below 0 gives no practice; 0 or more gives one with that
    // pause point. The host is passed as a plain pointer, so the caller keeps it alive while the
    // player may report to it.
    OldQZ_MediaPlayerController *open(const QUrl &url, Host *host, int practiceAt = -1)
    {
        auto *player = OldQZ_MediaPlayerController::QZ_MediaPlayer();
        player->setUrl(url);
        player->setDelegate(host);
        player->setCourse(fetchCourse(101));
        player->setNodeId(kNode);
        if (practiceAt >= 0) {
            auto practice = PracticesModel::create();
            practice->pause_point = practiceAt;
            player->setPractises(QList<std::shared_ptr<PracticesModel>>{practice});
        }
        player->seekToSeconds(12);
        show(player);
        return player;
    }
};

} // namespace

TEST_F(OldPlayer, EndAndCloseKeepTheFileEncipheredAndTrackNoCompletion)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("10101.mp4"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // These 307200 equal bytes are no video; the fake backend is told when it is ready and how
        // long it lasts.
        file.write(QByteArray(300 * 1024, 'v'));
    }
    ASSERT_TRUE(QZFileCryptHelper::fileCrypt_encode(path));
    // Reads the file afresh at each call. A failed open gives an empty array, which does not match
    // a snapshot that holds bytes.
    const auto readAll = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray enciphered = readAll();

    // The first pass lets the media run out, the second presses the cancel button. Both tell the
    // host once and store 90 played seconds, but the last position is 0 after the end and 90 after
    // a close.
    for (const bool byClose : {false, true}) {
        Host host;
        OldQZ_MediaPlayerController *player = open(QUrl::fromLocalFile(path), &host);
        EXPECT_EQ(player->supportedInterfaceOrientations(), unsigned(ViewController::OrientationLandscape));
        FakeMediaBackend *media = FakeMediaBackend::last();
        ASSERT_TRUE(media);
        media->makeReady(100);
        EXPECT_EQ(media->lastSeekTarget(), 12) << "starts at the caller's second";
        media->finishSeek();
        media->playTo(90);
        EXPECT_EQ(host.seconds.last(), 90);
        EXPECT_EQ(readAll(), enciphered) << "never plain on disk while it plays";
        if (byClose)
            player->customPlayerView()->playerControlView()->cancelButton()->activate();
        else
            media->end();
        EXPECT_EQ(host.cancels, 1);
        EXPECT_EQ(readAll(), enciphered);
        back();
        EXPECT_FALSE(player->hasResetPlayTimeOnComplete()) << "no completion is tracked";
        EXPECT_EQ(record()->getVideoPlayedSecondsWithNodeID(kNode), 90);
        EXPECT_EQ(record()->getLastPlayedSecondsWithNodeID(kNode), byClose ? 90 : 0);
    }
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 0);
}

TEST_F(OldPlayer, TheOlderBarShowsHoursAndSlidesItsBarsAway)
{
    struct Case
    {
        qint64 seconds;
        const char *text;
    };
    // Hours, minutes and seconds take two digits each: 3725 is 1 * 3600 + 2 * 60 + 5, and 40000 is
    // 11 * 3600 + 6 * 60 + 40.
    for (const Case &c : {Case{59, "00:00:59"}, Case{600, "00:10:00"}, Case{3725, "01:02:05"}, Case{36000, "10:00:00"},
                          Case{40000, "11:06:40"}}) {
        EXPECT_EQ(OldPlayerControlView::getTimeStringWithSeconds(c.seconds), QLatin1String(c.text)) << c.seconds;
    }
    Host host;
    OldQZ_MediaPlayerController *player = open(QUrl(QStringLiteral("http://127.0.0.1:1/clip.mp4")), &host, 100);
    OldPlayerControlView *bar = player->customPlayerView()->playerControlView();
    FakeMediaBackend::last()->makeReady(3725);
    FakeMediaBackend::last()->finishSeek();
    FakeMediaBackend::last()->playTo(59);
    EXPECT_EQ(bar->currentPlayTimeLabel()->text(), QStringLiteral("00:00:59"));
    EXPECT_EQ(bar->totalTimeLabel()->text(), QStringLiteral("01:02:05"));
    EXPECT_FALSE(player->customPlayerView()->isRetryShown());
    EXPECT_TRUE(bar->discussButton()->isHidden());
    EXPECT_EQ(bar->topMenuView()->frame().y(), 0) << "shown from the start";
    // Six seconds are more than the 5.5 that hide the bars after a tap further down, so a timer
    // started at opening would show itself here.
    stage().settle(6);
    EXPECT_EQ(bar->topMenuView()->frame().y(), 0) << "nothing hides them before a tap";
    savePicture(QStringLiteral("player-older.png"));
    bar->tapOnView();
    stage().settle(1);
    EXPECT_LT(bar->topMenuView()->frame().y(), 0);
    EXPECT_GE(bar->bottomMenuView()->frame().y(), bar->bounds().height());
    bar->tapOnView();
    stage().settle(1);
    EXPECT_EQ(bar->topMenuView()->frame().y(), 0);
    stage().settle(5.5);
    EXPECT_LT(bar->topMenuView()->frame().y(), 0) << "after a tap the timer hides them";

    // A drag past the practice not reached yet leaves playback where it was.
    MovieSlider *slider = bar->playSlider();
    // The events come in the order of a real drag. Half of 3725 s is about 1862 s, well past the
    // practice at 100. The expected target is 59 and not the 12 of the opening seek, so the
    // release does seek, back to the second being played.
    slider->sendActionsForControlEvents(Control::TouchDown);
    slider->setValue(0.5);
    slider->sendActionsForControlEvents(Control::ValueChanged);
    slider->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_EQ(FakeMediaBackend::last()->lastSeekTarget(), 59);

    // A failure stops playback with no retry button.
    FakeMediaBackend::last()->fail();
    EXPECT_FALSE(player->customPlayerView()->isRetryShown());
    EXPECT_FALSE(bar->canPanToChangeProgress());
}

// A stream that learns its duration after ready: the older screen's labels, its host and the
// record it keeps get the seconds played before it as well.
TEST_F(OldPlayer, TheOlderScreenTakesADurationThatComesAfterReady)
{
    Host host;
    OldQZ_MediaPlayerController *player = open(QUrl(QStringLiteral("http://127.0.0.1:1/clip.mp4")), &host);
    OldPlayerControlView *bar = player->customPlayerView()->playerControlView();
    FakeMediaBackend *media = FakeMediaBackend::last();
    // Set before makeReady(), so that the media turns ready with its duration still unknown. At
    // 13.5 the host hears nothing; at 14.5 the duration is there and the second held back is
    // delivered first, in order.
    media->setDurationLateBy(2);
    media->makeReady(3725);
    media->finishSeek();
    media->playTo(13.5);
    EXPECT_TRUE(host.seconds.isEmpty());
    media->playTo(14.5);
    EXPECT_EQ(host.seconds, (QList<double>{13.5, 14.5}));
    EXPECT_EQ(bar->totalTimeLabel()->text(), QStringLiteral("01:02:05"));
    // The label shows whole seconds, 14 for 14.5, while the record below keeps the half.
    EXPECT_EQ(bar->currentPlayTimeLabel()->text(), QStringLiteral("00:00:14"));
    back();
    EXPECT_EQ(record()->getLastPlayedSecondsWithNodeID(kNode), 14.5);
    EXPECT_EQ(record()->getVideoPlayedSecondsWithNodeID(kNode), 14.5);
}
