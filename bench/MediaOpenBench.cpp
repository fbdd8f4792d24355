// Opening a large package video through the deciphering device against the same plain file
// by its path, in the same run: the time to the first picture and from a seek to the middle
// to a picture from there. The goal is at most 1.1 times the plain file's times.

#include "BenchMain.h"

#include "course/data/cipher/CipheredMediaDevice.h"
#include "course/data/cipher/QZFileCryptHelper.h"
#include "platform/media/MediaBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr qint64 kVideoBytes = 200LL * 1024 * 1024;
// Thirty minutes of the fixture's six seconds.
constexpr int kRepeats = 300;

quint32 be32(const QByteArray &data, qsizetype at)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData() + at);
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3];
}

QByteArray be32s(std::initializer_list<quint32> values)
{
    QByteArray out;
    for (const quint32 value : values) {
        const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        out.append(bytes, 4);
    }
    return out;
}

void put32(QByteArray &data, qsizetype at, quint32 value)
{
    data.replace(at, 4, be32s({value}));
}

// The fixture's boxes with its sample tables and durations made for `kRepeats` copies of its
// samples, copy k in a chunk of its own at chunkBase + k * chunkStride of the new file.
struct LongLayout
{
    quint32 samplesPerCopy = 0;
    qint64 sourceDataStart = 0;
    qint64 chunkBase = 0;
    qint64 chunkStride = 0;
};

QByteArray repeatedBoxes(const QByteArray &boxes, const LongLayout &layout)
{
    static const QList<QByteArray> containers{"moov", "trak", "mdia", "minf", "stbl", "dinf", "edts"};
    QByteArray out;
    for (qsizetype at = 0; at + 8 <= boxes.size();) {
        const qsizetype size = be32(boxes, at);
        const QByteArray type = boxes.mid(at + 4, 4);
        QByteArray payload = boxes.mid(at + 8, size - 8);
        at += size;
        if (type == "mdat")
            continue;
        if (containers.contains(type)) {
            payload = repeatedBoxes(payload, layout);
        } else if (type == "mvhd" || type == "mdhd") {
            put32(payload, 16, be32(payload, 16) * kRepeats);
        } else if (type == "tkhd") {
            put32(payload, 20, be32(payload, 20) * kRepeats);
        } else if (type == "elst") {
            put32(payload, 8, be32(payload, 8) * kRepeats);
        } else if (type == "stts" || type == "stss" || type == "stco" || type == "stsz") {
            // Entries from byte 8 (stsz: 12), their count just before.
            const qsizetype table = type == "stsz" ? 12 : 8;
            const quint32 count = be32(payload, table - 4);
            QByteArray entries;
            for (int copy = 0; copy < kRepeats; ++copy) {
                for (quint32 i = 0; i < count; ++i) {
                    const quint32 value = be32(payload, table + qsizetype(i) * (type == "stts" ? 8 : 4));
                    if (type == "stts")
                        entries += payload.mid(table + qsizetype(i) * 8, 8);
                    else if (type == "stss")
                        entries += be32s({value + quint32(copy) * layout.samplesPerCopy});
                    else if (type == "stco")
                        entries += be32s({quint32(value - layout.sourceDataStart + layout.chunkBase
                                                  + copy * layout.chunkStride)});
                    else
                        entries += be32s({value});
                }
            }
            payload = payload.left(table - 4) + be32s({count * kRepeats}) + entries;
        }
        out += be32s({quint32(8 + payload.size())}) + type + payload;
    }
    return out;
}

// A thirty-minute video of about 200 MB with its samples spread over the media box, as a long
// lecture has them: the fixture's samples repeated, each copy followed by the room a larger
// picture would take (bytes no sample refers to), and the index in front.
void writeLongVideo(const QString &path)
{
    QFile source(QStringLiteral(LUMORA_FIXTURES_DIR "/tiny.mp4"));
    source.open(QIODevice::ReadOnly);
    const QByteArray fixture = source.readAll();
    QByteArray samples;
    LongLayout layout;
    for (qsizetype at = 0; at + 8 <= fixture.size(); at += be32(fixture, at)) {
        if (fixture.mid(at + 4, 4) == "mdat") {
            layout.sourceDataStart = at + 8;
            samples = fixture.mid(at + 8, be32(fixture, at) - 8);
        }
    }
    // The sample sizes' box: version and flags, a common size, the count.
    layout.samplesPerCopy = be32(fixture, fixture.indexOf("stsz") + 12);
    // The index's size does not depend on where the chunks lie.
    const qint64 indexSize = repeatedBoxes(fixture, layout).size();
    layout.chunkBase = indexSize + 8;
    layout.chunkStride = (kVideoBytes - layout.chunkBase) / kRepeats;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(repeatedBoxes(fixture, layout));
    file.write(be32s({quint32(8 + kRepeats * layout.chunkStride)}) + "mdat");
    const QByteArray chunk = samples + QByteArray(layout.chunkStride - samples.size(), '\0');
    for (int copy = 0; copy < kRepeats; ++copy)
        file.write(chunk);
}

// The same long video plain and enciphered, made once for the run.
struct LargeVideos
{
    QTemporaryDir dir;
    QString plain;
    QString enciphered;

    LargeVideos()
    {
        plain = dir.filePath(QStringLiteral("plain.mp4"));
        enciphered = dir.filePath(QStringLiteral("enciphered.mp4"));
        writeLongVideo(plain);
        QFile::copy(plain, enciphered);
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

struct Opening
{
    double firstFrame = 0;
    double seek = 0;
    const char *error = nullptr;
};

// One opening: the time to the first picture, then the time from a seek to the middle until
// a picture from there is shown (pictures still on their way from before the seek do not
// count).
Opening openAndSeek(bool throughDevice)
{
    const QString path = throughDevice ? videos().enciphered : videos().plain;
    std::unique_ptr<MediaBackend> player(MediaBackend::create());
    // The player keeps its picture and deletes it.
    player->videoWidget()->resize(320, 240);
    auto *sink = player->findChild<QVideoSink *>();
    if (!sink)
        return {0, 0, "not the system's player"};
    int frames = 0;
    qint64 shownAtMs = -1;
    // A player let go leaves its sink to go at a later turn of the event loop, handing over the
    // pictures still on their way meanwhile. Heard through a receiver that ends with this
    // opening, they can no longer count into this frame of the stack once it has gone (a later
    // opening's, or whatever lies there then).
    QObject receiver;
    QObject::connect(sink, &QVideoSink::videoFrameChanged, &receiver, [&](const QVideoFrame &frame) {
        if (!frame.isValid())
            return;
        ++frames;
        shownAtMs = frame.startTime() / 1000;
    });
    bool ready = false;
    QObject::connect(player.get(), &MediaBackend::readyToPlay, &receiver, [&] { ready = true; });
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
    if (!waitFor([&] { return frames > 0; }))
        return {0, 0, "no picture"};
    Opening opening;
    opening.firstFrame = double(clock.nsecsElapsed()) / 1e9;
    const qint64 middleMs = qint64(player->duration() * 500);
    clock.restart();
    player->seek(player->duration() / 2, nullptr);
    // Key frames lie 1.2 s apart.
    if (!waitFor([&] { return std::abs(shownAtMs - middleMs) < 2000; }))
        return {0, 0, "no picture from the middle"};
    opening.seek = double(clock.nsecsElapsed()) / 1e9;
    player->clearSource();
    return opening;
}

// Seconds of each opening, by what was opened and what was timed, for the ratios printed at
// the end.
QMap<QString, QList<double>> &timings()
{
    static QMap<QString, QList<double>> all;
    return all;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// One opening of a kind, its times kept for the ratios; its whole time in milliseconds, or
// nothing when it failed.
std::optional<double> timedOpening(bool throughDevice)
{
    const Opening opening = openAndSeek(throughDevice);
    if (opening.error) {
        std::fprintf(stderr, "%s: %s\n", throughDevice ? "through the device" : "plain file", opening.error);
        return std::nullopt;
    }
    const QString kind = throughDevice ? QStringLiteral("device") : QStringLiteral("plain");
    timings()[kind + QStringLiteral(" first")].append(opening.firstFrame);
    timings()[kind + QStringLiteral(" seek")].append(opening.seek);
    return (opening.firstFrame + opening.seek) * 1e3;
}

// The two kinds take turns opening by opening: the player's seek is quick in some runs and
// slow in others, so sides run one after the other could each meet a different speed.
void BM_OpeningsTakingTurns(benchmark::State &state)
{
    // The framework loads its parts at the first opening of a kind; no user meets that twice.
    for (const bool throughDevice : {false, true}) {
        if (const char *error = openAndSeek(throughDevice).error) {
            state.SkipWithError(error);
            return;
        }
    }
    BenchMain::takeTurns(
        state, [] { return timedOpening(true); }, [] { return timedOpening(false); }, "an opening failed");
}

BENCHMARK(BM_OpeningsTakingTurns)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The medians of the openings, through the device against the plain file.
    BenchMain::beforeRows([] {
        const std::pair<QString, const char *> timed[] = {{QStringLiteral("first"), "first picture"},
                                                          {QStringLiteral("seek"), "seek to the middle"}};
        for (const auto &[key, label] : timed) {
            const double plain = median(timings().value(QStringLiteral("plain ") + key));
            const double device = median(timings().value(QStringLiteral("device ") + key));
            BenchMain::addRow(BenchMain::Row::ratio(label, device * 1e3, plain * 1e3, 1.1));
        }
    });
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
