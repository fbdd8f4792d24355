/*
 * Plays a six-second fixture video through the system's own media player, from a file in a
 * course's package folder or as a stream from a local HTTP address, and checks enciphering,
 * seeking, resuming and completion. For a file, packageVideo prepares the copy and openOn puts a
 * player screen on it; for a stream, openStreamed goes through the course browser. The player
 * works in its own time, so the tests wait for a state, with a limit, before they check values
 * that depend on it.
 */
#include "PlayerFixture.h"

#include "common/TestSupport.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseManager.h"
#include "course/data/cipher/CipheredMediaDevice.h"
#include "course/data/cipher/QZFileCryptHelper.h"
#include "course/data/files/CourseFileManager.h"
#include "platform/media/FakeMediaBackend.h"
#include "platform/media/MediaBackend.h"
#include "platform/ui/Label.h"
#include "player/screens/CustomPlayerView.h"
#include "player/screens/EBFastButton.h"
#include "player/screens/EBToolBar.h"
#include "player/screens/ElearningBrowserController.h"
#include "player/screens/PlayerControlView.h"
#include "player/screens/QZ_MediaPlayerController.h"
#include "player/screens/VideoUnitProcessor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {

// Hashes the file's contents as they lie on disk, so any write to the file between two calls
// shows. A file that cannot be opened gives an empty array.
QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// Counts the player's did-cancel callbacks. The tests see the same callback for a video that plays
// to its end and for a cancel from the control view, so one counter serves both.
class EndCounter final : public QObject, public QZ_MediaPlayerDelegate
{
public:
    bool answersDidCancel() const override { return true; }
    void QZ_MediaPlayerControllerDidCancel(QZ_MediaPlayerController *) override { ++ends; }
    int ends = 0;
};

class RealMediaPlayback : public PlayerTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so nothing it does to the media backend can undo the
        // uninstall below.
        PlayerTest::SetUp();
        // The system's own player.
        FakeMediaBackend::uninstall();
    }
    // The fixture video as a downloaded course keeps it: in its package folder.
    QString packageVideo(bool encipher)
    {
        const QString dir = CourseFileManager::dirForUnzipsWithCourseId(qint64(101), QStringLiteral("1"));
        QDir().mkpath(dir);
        const QString path = QDir(dir).filePath(QStringLiteral("10101.mp4"));
        // QFile::copy does not overwrite, so a copy left by an earlier test would make it fail.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(LUMORA_FIXTURES_DIR "/tiny.mp4"), path));
        // QFile::copy carries the source's permissions over, and a read-only fixture would give a
        // copy that cannot be enciphered in place.
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (encipher) {
            EXPECT_TRUE(QZFileCryptHelper::fileCrypt_encode(path));
        }
        return path;
    }
    // The course browser on the first video of course 101, which no package on the device
    // holds: the screen streams it from the back end.
    QZ_MediaPlayerController *openStreamed()
    {
        auto *browser = openBrowser(courseWithChapters(101), QStringLiteral("10101"));
        auto *video = qobject_cast<VideoUnitProcessor *>(processor());
        EXPECT_TRUE(video);
        // The video processor and its player come up over several turns of the event loop; the
        // screen is used only once the browser really shows it.
        EXPECT_TRUE(waitUntil([&] { return video && video->player() && browser->currentViewController() == video->player(); }));
        QZ_MediaPlayerController *screen = video ? video->player() : nullptr;
        // The local HTTP address proves that the stream plays and not a package file left in the
        // course folder.
        EXPECT_TRUE(screen && screen->url().scheme() == QStringLiteral("http")
                    && screen->url().host() == QStringLiteral("127.0.0.1"));
        return screen;
    }
    // Opens the player screen without the course browser around it. The host stays the caller's:
    // it lives on the test's stack and has to outlive the callbacks.
    QZ_MediaPlayerController *openOn(const QString &path, EndCounter *host)
    {
        auto *screen = new QZ_MediaPlayerController;
        screen->setUrl(QUrl::fromLocalFile(path));
        screen->setDelegate(host);
        screen->setCourse(fetchCourse(101));
        screen->setNodeId(QStringLiteral("10101"));
        screen->setEnableSlider(true);
        show(screen);
        return screen;
    }
};

} // namespace

TEST_F(RealMediaPlayback, AnEncipheredPackageVideoPlaysToItsEndAndSeeksWithoutChangingTheFile)
{
    const QString path = packageVideo(true);
    {
        // Without this check a copy that was left plain would play just as well and the test would
        // prove nothing. The probe has its own scope, so its handle is closed before the player
        // opens the file.
        CipheredMediaDevice probe(path);
        ASSERT_TRUE(probe.open(QIODevice::ReadOnly));
        ASSERT_TRUE(probe.isEnciphered());
    }
    const QByteArray before = sha256Of(path);
    EndCounter host;
    auto *screen = openOn(path, &host);
    CustomPlayerView *view = screen->customPlayerView();
    // Waiting for the retry view as well ends a failed load at once, not after the whole 20
    // seconds.
    ASSERT_TRUE(waitUntil([&] { return view->isReadyToPlay() || view->isRetryShown(); }, 20000));
    ASSERT_FALSE(view->isRetryShown()) << "the deciphering device plays";
    EXPECT_NEAR(view->totalMovieDuration(), 6.0, 0.5);
    EXPECT_EQ(sha256Of(path), before) << "nothing is written while it plays";

    bool sought = false;
    bool finished = false;
    // Two flags, because the callback may also report a seek that did not finish: `sought` says
    // that it came, `finished` what it said.
    view->seekToTime(3.0, [&](bool done) {
        sought = true;
        finished = done;
    });
    ASSERT_TRUE(waitUntil([&] { return sought; }, 10000));
    EXPECT_TRUE(finished);
    ASSERT_TRUE(waitUntil([&] { return view->player() && view->player()->position() >= 3.0; }, 10000));
    savePicture(QStringLiteral("player-real-video.png"));

    // From 3 s about three seconds of the video are left, so the limit is generous.
    ASSERT_TRUE(waitUntil([&] { return host.ends == 1; }, 20000)) << "plays to its end";
    EXPECT_EQ(view->playerControlView()->playStatus(), 1);
    back();
    // One more turn of the event loop lets work queued by closing the screen run before the last
    // hash is taken.
    ControllerTest::nextTurn();
    EXPECT_EQ(sha256Of(path), before) << "and the file on disk never changed";
}

TEST_F(RealMediaPlayback, APlainPackageVideoIsEncipheredOnceThePlayerLetsGo)
{
    const QString path = packageVideo(false);
    const QByteArray plain = sha256Of(path);
    EndCounter host;
    auto *screen = openOn(path, &host);
    ASSERT_TRUE(waitUntil([&] { return screen->customPlayerView()->isReadyToPlay(); }, 20000));
    EXPECT_EQ(sha256Of(path), plain) << "untouched while playing";
    screen->customPlayerView()->playerControlView()->actionCancelPlay(nullptr);
    // The player is let go of at the event loop's next turns.
    ASSERT_TRUE(waitUntil([&] {
        // Each try runs a turn of the event loop and then opens a new probe, so it sees the file
        // as it is now. A file that cannot be opened yet counts as not enciphered, and the wait
        // goes on.
        ControllerTest::nextTurn();
        CipheredMediaDevice probe(path);
        return probe.open(QIODevice::ReadOnly) && probe.isEnciphered();
    }));
    EXPECT_EQ(host.ends, 1);
}

// The system's player may report a stream ready before it knows the duration or can seek:
// the duration still reaches the screen, and the played seconds the bar.
TEST_F(RealMediaPlayback, AStreamedCoursewareVideoLearnsItsDurationAndPlays)
{
    QZ_MediaPlayerController *screen = openStreamed();
    ASSERT_TRUE(screen);
    CustomPlayerView *view = screen->customPlayerView();
    // The wait is for the duration itself, since being ready does not yet mean that it is known.
    ASSERT_TRUE(waitUntil([&] { return view->totalMovieDuration() > 0 || view->isRetryShown(); }, 20000));
    ASSERT_FALSE(view->isRetryShown()) << "the stream plays";
    EXPECT_NEAR(view->totalMovieDuration(), 6.0, 0.5);
    ASSERT_TRUE(waitUntil([&] { return screen->currentPlayedSeconds() >= 1.0; }, 20000)) << "the position moves";
    EXPECT_NEAR(screen->totalMovieDuration(), 6.0, 0.5);
    EXPECT_GE(view->player()->position(), 1.0);
    PlayerControlView *bar = view->playerControlView();
    // Only the end of the text is compared: the played time before the slash moves on while the
    // test looks.
    EXPECT_TRUE(bar->totalTimeLabel()->text().endsWith(QStringLiteral("/00:06"))) << bar->totalTimeLabel()->text().toStdString();
    EXPECT_GT(bar->sliderBarValue(), 0.1);
}

// Resumed at 4.5 s of the 6 s stream: the start point holds although the stream could not
// seek when it said it was ready, and the 80 % reached after it completes and reports the
// courseware.
TEST_F(RealMediaPlayback, AStreamedCoursewareVideoResumesWhereTheLearnerStoppedAndCompletes)
{
    // Stored before the screen opens, so that the start point is there when the video loads.
    CourseManager::shareCourseManager()->additionOfCourseId(qint64(101))->setVidoPlayedSeconds(4.5, 4.5, QStringLiteral("10101"));
    QZ_MediaPlayerController *screen = openStreamed();
    ASSERT_TRUE(screen);
    CustomPlayerView *view = screen->customPlayerView();
    ASSERT_TRUE(waitUntil([&] { return screen->currentPlayedSeconds() > 0 || view->isRetryShown(); }, 20000));
    ASSERT_FALSE(view->isRetryShown());
    // Had the start point been lost, the first positive value would lie near zero, well below 4.5.
    EXPECT_GE(screen->currentPlayedSeconds(), 4.5) << "the first second counted lies after the start point";
    // 80 % of 6 s is 4.8 s, so a resumed video gets there after about 0.3 s of play.
    ASSERT_TRUE(waitUntil([&] { return screen->hasResetPlayTimeOnComplete(); }, 20000));
    ASSERT_TRUE(waitForReads(1));
    ASSERT_TRUE(waitUntil([&] { return m_browser->toolbar()->btnNext()->status() == 2u; }));
}
