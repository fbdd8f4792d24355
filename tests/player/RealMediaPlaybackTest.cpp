#include "PlayerFixture.h"

#include "common/TestSupport.h"
#include "course/data/cipher/CipheredMediaDevice.h"
#include "course/data/cipher/QZFileCryptHelper.h"
#include "course/data/files/CourseFileManager.h"
#include "platform/media/FakeMediaBackend.h"
#include "platform/media/MediaBackend.h"
#include "player/screens/CustomPlayerView.h"
#include "player/screens/PlayerControlView.h"
#include "player/screens/QZ_MediaPlayerController.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {

QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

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
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(LUMORA_FIXTURES_DIR "/tiny.mp4"), path));
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (encipher) {
            EXPECT_TRUE(QZFileCryptHelper::fileCrypt_encode(path));
        }
        return path;
    }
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
        CipheredMediaDevice probe(path);
        ASSERT_TRUE(probe.open(QIODevice::ReadOnly));
        ASSERT_TRUE(probe.isEnciphered());
    }
    const QByteArray before = sha256Of(path);
    EndCounter host;
    auto *screen = openOn(path, &host);
    CustomPlayerView *view = screen->customPlayerView();
    ASSERT_TRUE(waitUntil([&] { return view->isReadyToPlay() || view->isRetryShown(); }, 20000));
    ASSERT_FALSE(view->isRetryShown()) << "the deciphering device plays";
    EXPECT_NEAR(view->totalMovieDuration(), 6.0, 0.5);
    EXPECT_EQ(sha256Of(path), before) << "nothing is written while it plays";

    bool sought = false;
    bool finished = false;
    view->seekToTime(3.0, [&](bool done) {
        sought = true;
        finished = done;
    });
    ASSERT_TRUE(waitUntil([&] { return sought; }, 10000));
    EXPECT_TRUE(finished);
    ASSERT_TRUE(waitUntil([&] { return view->player() && view->player()->position() >= 3.0; }, 10000));
    savePicture(QStringLiteral("player-real-video.png"));

    ASSERT_TRUE(waitUntil([&] { return host.ends == 1; }, 20000)) << "plays to its end";
    EXPECT_EQ(view->playerControlView()->playStatus(), 1);
    back();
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
        ControllerTest::nextTurn();
        CipheredMediaDevice probe(path);
        return probe.open(QIODevice::ReadOnly) && probe.isEnciphered();
    }));
    EXPECT_EQ(host.ends, 1);
}
