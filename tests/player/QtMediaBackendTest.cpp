#include "common/TestSupport.h"

#include "platform/media/FakeMediaBackend.h"
#include "platform/media/MediaBackend.h"

#include <QElapsedTimer>
#include <QUrl>

#include <memory>

#include <gtest/gtest.h>

// The main thread may be busy for a long while just as a frame arrives: the first frame's
// conversion to a picture takes most of a second on a slow machine. The stream goes on, and
// the video plays to its end.
TEST(QtMediaBackendTest, AVideoPlaysToItsEndThoughTheMainThreadIsBusyWithItsFirstFrame)
{
    // The system's own player.
    FakeMediaBackend::uninstall();
    std::unique_ptr<MediaBackend> player(MediaBackend::create());
    // As on the player screen: every frame becomes a picture.
    player->videoWidget();
    int frames = 0;
    bool ready = false;
    bool failed = false;
    bool ended = false;
    QObject::connect(player.get(), &MediaBackend::videoFrame, [&] {
        if (++frames > 1)
            return;
        // Work that holds the main thread, longer than the framework waits for a frame to
        // be taken.
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 800) {
        }
    });
    QObject::connect(player.get(), &MediaBackend::readyToPlay, [&] { ready = true; });
    QObject::connect(player.get(), &MediaBackend::failed, [&] { failed = true; });
    QObject::connect(player.get(), &MediaBackend::ended, [&] { ended = true; });
    player->setSource(QUrl::fromLocalFile(QStringLiteral(LUMORA_FIXTURES_DIR "/tiny.mp4")));
    ASSERT_TRUE(waitUntil([&] { return ready || failed; }, 20000));
    ASSERT_FALSE(failed);
    player->play();
    ASSERT_TRUE(waitUntil([&] { return ended || failed; }, 30000));
    EXPECT_FALSE(failed) << "the stream stopped after " << frames << " frames";
    EXPECT_TRUE(ended);
    EXPECT_GT(frames, 1);
}
