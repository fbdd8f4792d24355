// The paths a learner waits on with downloaded courses, each beside its peer in the same run:
// unpacking a package against the unzip program, enciphering and deciphering a video of any
// size, and playing an enciphered file through the reading device against reading it plainly.
// The data is made in a temporary folder at start and removed at the end.
#include "BenchMain.h"
#include "course/data/cipher/CipheredMediaDevice.h"
#include "platform/EventLoopChoice.h"
#include "course/data/cipher/QZFileCryptHelper.h"
#include "course/data/files/PackageUnzipper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unistd.h>
#include <fcntl.h>

namespace {

constexpr int kVideos = 3;
constexpr qint64 kVideoSize = 64 * 1024 * 1024;
constexpr int kSmallFiles = 400;
constexpr qint64 kDeviceFileSize = 200 * 1024 * 1024;
constexpr qint64 kReadBlock = 1024 * 1024;

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString archivePath()
{
    return workDir().filePath(QStringLiteral("package.zip"));
}

// A package like a course's: a few stored videos and many small deflated pages.
bool makeArchive()
{
    zipFile zip = zipOpen64(QFile::encodeName(archivePath()).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    QRandomGenerator random(42);
    QByteArray video(kVideoSize, Qt::Uninitialized);
    bool ok = true;
    for (int v = 0; v < kVideos; ++v) {
        random.fillRange(reinterpret_cast<quint32 *>(video.data()), video.size() / 4);
        zip_fileinfo info{};
        const QByteArray name = QByteArrayLiteral("video") + QByteArray::number(v) + ".mp4";
        ok = ok && zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 1) == ZIP_OK
             && zipWriteInFileInZip(zip, video.constData(), unsigned(video.size())) == ZIP_OK
             && zipCloseFileInZip(zip) == ZIP_OK;
    }
    for (int i = 0; i < kSmallFiles; ++i) {
        QByteArray page;
        const int paragraphs = 20 + int(random.bounded(100));
        for (int p = 0; p < paragraphs; ++p)
            page += "<p>Lesson " + QByteArray::number(i) + " paragraph " + QByteArray::number(p)
                    + ": the course explains the method step by step.</p>\n";
        zip_fileinfo info{};
        const QByteArray name = "pages/" + QByteArray::number(i / 50) + "/page" + QByteArray::number(i) + ".html";
        ok = ok && zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0) == ZIP_OK
             && zipWriteInFileInZip(zip, page.constData(), unsigned(page.size())) == ZIP_OK
             && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// Wall-clock seconds of each iteration, by benchmark, for the ratios printed at the end.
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

QString freshTarget()
{
    const QString target = workDir().filePath(QStringLiteral("target"));
    QDir(target).removeRecursively();
    return target;
}

void UnpackPackage(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = freshTarget();
        sync();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const bool ok = PackageUnzipper::unzip(archivePath(), target);
        timings()[QStringLiteral("unpack")].append(timer.nsecsElapsed() / 1e9);
        if (!ok)
            state.SkipWithError("unpacking failed");
    }
}

// The peer: the unzip program on the same archive into a fresh folder on the same disk.
void UnzipProgram(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = freshTarget();
        sync();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const int code = QProcess::execute(QStringLiteral("unzip"),
                                           {QStringLiteral("-o"), QStringLiteral("-qq"), archivePath(),
                                            QStringLiteral("-d"), target});
        timings()[QStringLiteral("unzip")].append(timer.nsecsElapsed() / 1e9);
        if (code != 0)
            state.SkipWithError("unzip failed");
    }
}

QString sparseFile(qint64 size)
{
    const QString path = workDir().filePath(QStringLiteral("sparse-%1.mp4").arg(size));
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // A media file's first box: its first bytes are zero.
        file.write(QByteArray::fromHex("0000001c66747970"));
        file.resize(size);
    }
    return path;
}

// The cipher prints its log lines; they would drown the report.
class QuietStdout
{
public:
    QuietStdout()
    {
        fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietStdout()
    {
        fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }

private:
    int m_saved = -1;
};

void EncodeDecode(benchmark::State &state)
{
    const qint64 size = state.range(0);
    const QString path = sparseFile(size);
    // The unpacking runs leave much unwritten data; the cipher's syncs must not pay for it.
    sync();
    QuietStdout quiet;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const bool ok = QZFileCryptHelper::fileCrypt_encode(path) && QZFileCryptHelper::fileCrypt_Decode(path);
        timings()[QStringLiteral("cipher %1").arg(size)].append(timer.nsecsElapsed() / 1e9);
        if (!ok)
            state.SkipWithError("cipher failed");
    }
}

QString deviceFile(bool enciphered)
{
    const QString path = workDir().filePath(enciphered ? QStringLiteral("play.mp4") : QStringLiteral("plain.mp4"));
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QByteArray block(kReadBlock, Qt::Uninitialized);
        QRandomGenerator random(7);
        for (qint64 written = 0; written < kDeviceFileSize; written += block.size()) {
            random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            if (written == 0)
                block.replace(0, 4, QByteArray(4, '\0'));
            file.write(block);
        }
        file.close();
        if (enciphered) {
            QuietStdout quiet;
            QZFileCryptHelper::fileCrypt_encode(path);
        }
    }
    return path;
}

// One read of the whole file from its start, in milliseconds; nothing when it came short.
std::optional<double> readThrough(QIODevice &device, QByteArray &block)
{
    QElapsedTimer timer;
    timer.start();
    device.seek(0);
    qint64 total = 0;
    for (qint64 read; (read = device.read(block.data(), block.size())) > 0;)
        total += read;
    benchmark::DoNotOptimize(total);
    if (total != kDeviceFileSize)
        return std::nullopt;
    return double(timer.nsecsElapsed()) / 1e6;
}

// Reading through the deciphering device against the same number of bytes of a plain file
// through QFile, the two taking turns.
void ReadThroughDeviceTakingTurns(benchmark::State &state)
{
    CipheredMediaDevice device(deviceFile(true));
    if (!device.open(QIODevice::ReadOnly) || !device.isEnciphered()) {
        state.SkipWithError("the device did not open an enciphered file");
        return;
    }
    QFile plain(deviceFile(false));
    if (!plain.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the plain file did not open");
        return;
    }
    QByteArray block(kReadBlock, Qt::Uninitialized);
    BenchMain::takeTurns(
        state, [&] { return readThrough(device, block); }, [&] { return readThrough(plain, block); }, "short read");
    state.SetBytesProcessed(state.iterations() * kDeviceFileSize * 2);
}

} // namespace

BENCHMARK(UnzipProgram)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(UnpackPackage)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(EncodeDecode)->Arg(1 << 20)->Arg(100 << 20)->Arg(qint64(1) << 30)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadThroughDeviceTakingTurns)->Unit(benchmark::kMillisecond)->Iterations(40);

// At least 0.9 of QFile's throughput: at most 1 / 0.9 of its time.
BENCH_TURNS_RATIO("read through the device", "ReadThroughDeviceTakingTurns", 1.0 / 0.9);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    QCoreApplication app(argc, argv);
    if (!workDir().isValid() || !makeArchive()) {
        fprintf(stderr, "The benchmark data could not be made\n");
        return 1;
    }
    BenchMain::beforeRows([] {
        const auto ms = [](const QString &key) { return median(timings().value(key)) * 1e3; };
        BenchMain::addRow(BenchMain::Row::ratio("unpack against unzip -o -qq", ms(QStringLiteral("unpack")), ms(QStringLiteral("unzip")), 1.0));
        // The cipher's time is mostly its syncs, which wait on whatever else the disk is doing:
        // the fastest run shows its own cost, the median what the machine allowed.
        for (const qint64 size : {qint64(1) << 20, qint64(100) << 20, qint64(1) << 30}) {
            const QList<double> runs = timings().value(QStringLiteral("cipher %1").arg(size));
            printf("Encode+Decode of %lld MB: median %.3f ms, fastest %.3f ms\n", size >> 20, median(runs) * 1e3,
                   runs.isEmpty() ? 0.0 : *std::min_element(runs.begin(), runs.end()) * 1e3);
        }
        // A video of any size is enciphered in about the time of a small one.
        BenchMain::addRow(BenchMain::Row::ratio("cipher of 1 GB against 1 MB", ms(QStringLiteral("cipher %1").arg(qint64(1) << 30)),
                                                ms(QStringLiteral("cipher %1").arg(1 << 20)), 1.5));
    });
    const int result = BenchMain::runBenchmarks(argc, argv);
    workDir().remove();
    return result;
}
