// Opening a large package video through the deciphering device against the same plain file
// by its path, in the same run: the time to the first picture and to a finished seek to the
// middle. The goal is at most 1.1 times the plain file's times.

#include "BenchMain.h"

#include "course/data/cipher/CipheredMediaDevice.h"
#include "course/data/cipher/QZFileCryptHelper.h"
#include "platform/media/MediaBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

namespace {

constexpr qint64 kVideoBytes = 200LL * 1024 * 1024;

// The fixture video followed by a skipped box up to 200 MB: a real, playable file of the
// size of a large package video.
struct LargeVideos
{
    QTemporaryDir dir;
    QString plain;
    QString enciphered;

    LargeVideos()
    {
        QFile source(QStringLiteral(LUMORA_FIXTURES_DIR "/tiny.mp4"));
        source.open(QIODevice::ReadOnly);
        const QByteArray head = source.readAll();
        plain = dir.filePath(QStringLiteral("plain.mp4"));
        enciphered = dir.filePath(QStringLiteral("enciphered.mp4"));
        for (const QString &path : {plain, enciphered}) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(head);
            const qint64 rest = kVideoBytes - head.size();
            const quint32 size = quint32(rest);
            const char box[8] = {char(size >> 24), char(size >> 16), char(size >> 8), char(size), 'f', 'r', 'e', 'e'};
            file.write(box, 8);
            const QByteArray block(4 * 1024 * 1024, '\0');
            for (qint64 left = rest - 8; left > 0; left -= block.size())
                file.write(block.constData(), std::min<qint64>(left, block.size()));
        }
        QZFileCryptHelper::fileCrypt_encode(enciphered);
    }
};

LargeVideos &videos()
{
    static LargeVideos made;
    return made;
}

bool waitFor(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// One opening: the time to the first picture, then the time to a finished seek to the middle
// and the picture after it.
void openAndSeek(benchmark::State &state, bool throughDevice)
{
    const QString path = throughDevice ? videos().enciphered : videos().plain;
    double firstFrame = 0;
    double seek = 0;
    for (auto _ : state) {
        std::unique_ptr<MediaBackend> player(MediaBackend::create());
        // The player keeps its picture and deletes it.
        player->videoWidget()->resize(320, 240);
        int frames = 0;
        QObject::connect(player.get(), &MediaBackend::videoFrame, [&] { ++frames; });
        bool ready = false;
        QObject::connect(player.get(), &MediaBackend::readyToPlay, [&] { ready = true; });
        QElapsedTimer clock;
        clock.start();
        if (throughDevice) {
            auto *device = new CipheredMediaDevice(path);
            device->open(QIODevice::ReadOnly);
            player->setSourceDevice(device, QUrl::fromLocalFile(path));
        } else {
            player->setSource(QUrl::fromLocalFile(path));
        }
        waitFor([&] { return ready; });
        player->play();
        if (!waitFor([&] { return frames > 0; })) {
            state.SkipWithError("no picture");
            return;
        }
        const double opened = double(clock.nsecsElapsed()) / 1e9;
        clock.restart();
        const int before = frames;
        bool finished = false;
        player->seek(player->duration() / 2, [&](bool done) { finished = done; });
        waitFor([&] { return finished && frames > before; });
        const double sought = double(clock.nsecsElapsed()) / 1e9;
        firstFrame += opened;
        seek += sought;
        state.SetIterationTime(opened + sought);
        player->clearSource();
    }
    state.counters["first_frame_s"] = benchmark::Counter(firstFrame, benchmark::Counter::kAvgIterations);
    state.counters["seek_middle_s"] = benchmark::Counter(seek, benchmark::Counter::kAvgIterations);
}

void BM_PlainFileByPath(benchmark::State &state)
{
    openAndSeek(state, false);
}

void BM_EncipheredThroughDevice(benchmark::State &state)
{
    openAndSeek(state, true);
}

BENCHMARK(BM_PlainFileByPath)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncipheredThroughDevice)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
