/*
 * Plays a small video from in-memory devices through the system's own media backend and checks
 * which devices DeviceMediaSource agrees to serve. A served device gets an address with its own
 * host part, which a player can open until the device is withdrawn. The first test hands the
 * device to the player and follows the served count up and back down; the second calls serve and
 * withdraw directly. Backend results arrive as signals, so the tests wait on flags with a time
 * limit.
 */
#include "common/TestSupport.h"

#include "platform/media/engine/DeviceMediaSource.h"
#include "platform/media/FakeMediaBackend.h"
#include "platform/media/MediaBackend.h"

#include <QBuffer>
#include <QFile>
#include <QPointer>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Gives an empty array when the fixture cannot be opened, so the failure shows only in the calling
// test.
QByteArray fixtureVideo()
{
    QFile file(QStringLiteral(LUMORA_FIXTURES_DIR "/tiny.mp4"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The buffer comes back open and without a parent. The data goes in first because QBuffer ignores
// setData once it is open.
QBuffer *bufferWith(const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::ReadOnly)
{
    auto *buffer = new QBuffer;
    buffer->setData(bytes);
    buffer->open(mode);
    return buffer;
}

// A readable device that can only be read in order.
class SequentialBuffer final : public QBuffer
{
public:
    bool isSequential() const override { return true; }
};

// The signal handlers write to these members and nothing resets them between players, so a test
// that opens a second player must clear the flags itself.
class DeviceMediaSourceTest : public ::testing::Test
{
protected:
    // The system's own player.
    void SetUp() override { FakeMediaBackend::uninstall(); }

    std::unique_ptr<MediaBackend> playerOn(QIODevice *device)
    {
        std::unique_ptr<MediaBackend> player(MediaBackend::create());
        // Connected before the source is set, so a signal sent during that call is not missed.
        QObject::connect(player.get(), &MediaBackend::readyToPlay, [this] { ready = true; });
        QObject::connect(player.get(), &MediaBackend::failed, [this] { failed = true; });
        QObject::connect(player.get(), &MediaBackend::released, [this] { ++released; });
        player->setSourceDevice(device, QUrl::fromLocalFile(QStringLiteral("/courses/lecture.mp4")));
        return player;
    }

    bool ready = false;
    bool failed = false;
    int released = 0;
};

} // namespace

TEST_F(DeviceMediaSourceTest, APlayerReadsAServedDeviceSeeksInItAndWithdrawsItWhenItLetsGo)
{
    const int servedBefore = DeviceMediaSource::servedCount();
    QPointer<QBuffer> device = bufferWith(fixtureVideo());
    std::unique_ptr<MediaBackend> player = playerOn(device);
    EXPECT_EQ(DeviceMediaSource::servedCount(), servedBefore + 1) << "served, not read by the framework's queue";
    ASSERT_TRUE(waitUntil([&] { return ready || failed; }, 20000));
    ASSERT_FALSE(failed);
    EXPECT_NEAR(player->duration(), 6.0, 0.5);

    bool sought = false;
    // Both conditions matter: the callback reports the seek as done, and the position shows that
    // playback really moved to 3 s of the roughly 6 s clip.
    player->seek(3.0, [&](bool done) { sought = done; });
    player->play();
    ASSERT_TRUE(waitUntil([&] { return sought && player->position() >= 3.0; }, 10000));

    player->clearSource();
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(device.isNull()) << "closed and deleted once the player let go";
    EXPECT_EQ(DeviceMediaSource::servedCount(), servedBefore);

    // A player that goes without letting go first takes its device with it.
    QPointer<QBuffer> second = bufferWith(fixtureVideo());
    // Still true from the first player; left so, the next wait would end at once.
    ready = false;
    player = playerOn(second);
    ASSERT_TRUE(waitUntil([&] { return ready || failed; }, 20000));
    player.reset();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(DeviceMediaSource::servedCount(), servedBefore);
}

TEST_F(DeviceMediaSourceTest, OnlyAServedAddressOpensAndOnlyARandomAccessReadableDeviceIsServed)
{
    QBuffer *device = bufferWith(fixtureVideo());
    const QUrl address = DeviceMediaSource::serve(device, QStringLiteral("lecture.mp4"));
    ASSERT_FALSE(address.isEmpty());
    EXPECT_TRUE(address.path().endsWith(QStringLiteral("/lecture.mp4")));
    const QUrl other = DeviceMediaSource::serve(bufferWith(fixtureVideo()), QStringLiteral("lecture.mp4"));
    EXPECT_NE(other.host(), address.host()) << "every device has a token of its own";
    DeviceMediaSource::withdraw(other);

    QUrl guessed = address;
    guessed.setHost(QStringLiteral("0123456789abcdef0123456789abcdef"));
    // Equal to the address while it is served; the withdrawal on the next line is what makes it
    // refused.
    QUrl withdrawn = address;
    DeviceMediaSource::withdraw(address);
    for (const QUrl &refused : {guessed, withdrawn}) {
        SCOPED_TRACE(refused.toString().toStdString());
        std::unique_ptr<MediaBackend> player(MediaBackend::create());
        bool failedToOpen = false;
        QObject::connect(player.get(), &MediaBackend::failed, [&] { failedToOpen = true; });
        player->setSource(refused);
        EXPECT_TRUE(waitUntil([&] { return failedToOpen; }, 20000));
    }

    QObject owner;
    auto *sequential = new SequentialBuffer;
    sequential->open(QIODevice::ReadOnly);
    QBuffer *owned = bufferWith(fixtureVideo());
    owned->setParent(&owner);
    // In order: not readable, not seekable, never opened. The pointers keep ownership, as a
    // refused device stays with the caller.
    const std::unique_ptr<QIODevice> refusedDevices[] = {std::unique_ptr<QIODevice>(bufferWith({}, QIODevice::WriteOnly)),
                                                         std::unique_ptr<QIODevice>(sequential),
                                                         std::unique_ptr<QIODevice>(new QBuffer)};
    for (const auto &refused : refusedDevices)
        EXPECT_TRUE(DeviceMediaSource::serve(refused.get(), QStringLiteral("a.mp4")).isEmpty());
    EXPECT_TRUE(DeviceMediaSource::serve(owned, QStringLiteral("a.mp4")).isEmpty()) << "a device someone else owns";
}
