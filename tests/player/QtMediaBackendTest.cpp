#include "common/TestSupport.h"

#include "platform/media/FakeMediaBackend.h"
#include "platform/media/MediaBackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>

#include <algorithm>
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

namespace {

// The longest the event loop was held at one turn over the next `ms`.
qint64 longestTurnWithin(qint64 ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 longest = 0;
    while (clock.elapsed() < ms) {
        const qint64 before = clock.elapsed();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        longest = std::max(longest, clock.elapsed() - before);
    }
    return longest;
}

} // namespace

// Closing a player mid-stream: the screen that closes it goes on at once. Stopping the
// framework's player while a frame is on its way makes it wait for that frame's hand-over to
// this very thread, which cannot come while it waits, until its own time-out: a third of a
// second each time, and over a second on a busy machine, long enough for a screen reader's
// press to go unanswered.
TEST(QtMediaBackendTest, ClearingAPlayingSourceDoesNotWaitForTheNextFrame)
{
    FakeMediaBackend::uninstall();
    for (const bool fromDevice : {false, true}) {
        SCOPED_TRACE(fromDevice ? "a device" : "a file");
        std::unique_ptr<MediaBackend> player(MediaBackend::create());
        player->videoWidget();
        int frames = 0;
        bool ready = false;
        bool failed = false;
        QObject::connect(player.get(), &MediaBackend::videoFrame, [&] { ++frames; });
        QObject::connect(player.get(), &MediaBackend::readyToPlay, [&] { ready = true; });
        QObject::connect(player.get(), &MediaBackend::failed, [&] { failed = true; });
        const QString path = QStringLiteral(LUMORA_FIXTURES_DIR "/tiny.mp4");
        if (fromDevice) {
            auto *file = new QFile(path);
            ASSERT_TRUE(file->open(QIODevice::ReadOnly));
            player->setSourceDevice(file, QUrl::fromLocalFile(path));
        } else {
            player->setSource(QUrl::fromLocalFile(path));
        }
        ASSERT_TRUE(waitUntil([&] { return ready || failed; }, 20000));
        ASSERT_FALSE(failed);
        player->play();
        ASSERT_TRUE(waitUntil([&] { return frames >= 5 || failed; }, 20000));
        ASSERT_FALSE(failed);
        QElapsedTimer clearing;
        clearing.start();
        player->clearSource();
        EXPECT_LT(clearing.elapsed(), 150);
        EXPECT_FALSE(player->isPlaying());
        // Nothing of the stream comes after it, and no later turn waits for it either.
        const int framesAtClear = frames;
        EXPECT_LT(longestTurnWithin(600), 150);
        EXPECT_EQ(frames, framesAtClear);
        // The player takes a source again, and goes as quickly while it plays it.
        ready = false;
        player->setSource(QUrl::fromLocalFile(path));
        ASSERT_TRUE(waitUntil([&] { return ready || failed; }, 20000));
        ASSERT_FALSE(failed);
        player->play();
        ASSERT_TRUE(waitUntil([&] { return frames >= framesAtClear + 5 || failed; }, 20000));
        QElapsedTimer going;
        going.start();
        player.reset();
        EXPECT_LT(going.elapsed(), 150);
        EXPECT_LT(longestTurnWithin(600), 150);
    }
}
