#include "BenchMain.h"
// A course package download against curl, both from the development back end on loopback in
// the same run: a 256 MiB file unthrottled (also as the readers' single-file operation fetches
// a PDF), and the same file paused at about half and
// resumed (the server's bytes sent show how much went twice). The main thread's longest stall
// while the download session works is reported beside them, and while a 200 MB package
// arrives and is unpacked.
#include "DevServer.h"
#include "platform/EventLoopChoice.h"
#include "endpoints/PackageStore.h"
#include "platform/net/DownloadSession.h"
#include "platform/net/FileDownloadOperation.h"
#include "platform/net/DownloadTransfer.h"
#include "course/data/CourseManager.h"
#include "course/data/files/PackageUnzipper.h"
#include "platform/Dispatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint64 kFileSize = 256LL * 1024 * 1024;
// Long enough for the whole file on a busy machine.
constexpr int kTransferTimeoutMs = 120000;
const QString kName = QStringLiteral("bench256.bin");

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

DevServer &server()
{
    static DevServer *made = [] {
        auto *dev = new DevServer(QCoreApplication::instance());
        dev->listenOnFreePorts();
        PackageStore::of(*dev).addGenerated(kName, kFileSize);
        return dev;
    }();
    return *made;
}

QString url()
{
    return PackageStore::of(server()).urlOf(kName);
}

// Runs the event loop until `done` holds; the longest gap between 5 ms ticks is the stall.
qint64 runUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    BenchMain::runUntil(done, kTransferTimeoutMs);
    return longest;
}

void BM_Curl(benchmark::State &state)
{
    for (auto _ : state) {
        const QString target = workDir().filePath(QStringLiteral("curl.bin"));
        QProcess curl;
        QElapsedTimer clock;
        clock.start();
        curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), target, url()});
        bool finished = false;
        QObject::connect(&curl, &QProcess::finished, [&finished] { finished = true; });
        runUntil([&] { return finished || curl.state() == QProcess::NotRunning; });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (QFile(target).size() != kFileSize)
            state.SkipWithError("curl did not fetch the whole file");
        QFile::remove(target);
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

void BM_DownloadSession(benchmark::State &state)
{
    qint64 longestStall = 0;
    for (auto _ : state) {
        DownloadSession session(workDir().filePath(QStringLiteral("parts")));
        const QString target = workDir().filePath(QStringLiteral("session.bin"));
        QFile::remove(target);
        bool done = false;
        QObject::connect(&session, &DownloadSession::didFinishDownloading, [&](DownloadTransfer *, const QString &location) {
            QFile::rename(location, target);
        });
        QObject::connect(&session, &DownloadSession::didComplete, [&](DownloadTransfer *, int, const QByteArray &) { done = true; });
        QElapsedTimer clock;
        clock.start();
        session.downloadTaskWithUrl(QUrl(url()))->resume();
        longestStall = std::max(longestStall, runUntil([&] { return done; }));
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (QFile(target).size() != kFileSize)
            state.SkipWithError("the session did not fetch the whole file");
        QFile::remove(target);
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
    state.counters["longest_main_stall_ms"] = double(longestStall);
}

void BM_DownloadSessionPausedAtHalf(benchmark::State &state)
{
    PackageStore &store = PackageStore::of(server());
    double sentRatio = 0;
    for (auto _ : state) {
        store.clearServed();
        DownloadSession session(workDir().filePath(QStringLiteral("parts")));
        const QString target = workDir().filePath(QStringLiteral("resumed.bin"));
        QFile::remove(target);
        qint64 written = 0;
        bool done = false;
        QByteArray resume;
        QObject::connect(&session, &DownloadSession::didWriteData, [&](DownloadTransfer *, qint64 total, qint64) { written = total; });
        QObject::connect(&session, &DownloadSession::didFinishDownloading, [&](DownloadTransfer *, const QString &location) {
            QFile::rename(location, target);
        });
        QObject::connect(&session, &DownloadSession::didComplete, [&](DownloadTransfer *, int, const QByteArray &) { done = true; });
        QElapsedTimer clock;
        clock.start();
        DownloadTransfer *first = session.downloadTaskWithUrl(QUrl(url()));
        first->resume();
        runUntil([&] { return written >= kFileSize / 2; });
        bool paused = false;
        first->cancelByProducingResumeData([&](const QByteArray &data) { resume = data; paused = true; });
        runUntil([&] { return paused && done && store.activeStreams() == 0; });
        done = false;
        session.downloadTaskWithResumeData(resume)->resume();
        runUntil([&] { return done && store.activeStreams() == 0; });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (QFile(target).size() != kFileSize)
            state.SkipWithError("the resumed file is not whole");
        sentRatio = double(store.bytesSentFor(kName)) / double(kFileSize);
        QFile::remove(target);
    }
    state.counters["server_sent_per_file_size"] = sentRatio;
}

// A PDF attachment fetched as the readers fetch one: the single-file operation on the same
// transfer core, into "<target>.part" and renamed once whole.
void BM_PdfDownloadOperation(benchmark::State &state)
{
    for (auto _ : state) {
        const QString target = workDir().filePath(QStringLiteral("reader.pdf"));
        QFile::remove(target);
        FileDownloadOperation operation(QUrl(url()), target, false);
        bool done = false;
        bool ok = false;
        operation.setCompletionBlock([&](FileDownloadOperation *, const QString &) { ok = done = true; },
                                     [&](FileDownloadOperation *, int) { done = true; });
        QElapsedTimer clock;
        clock.start();
        operation.start();
        runUntil([&] { return done; });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!ok || QFile(target).size() != kFileSize)
            state.SkipWithError("the operation did not fetch the whole file");
        QFile::remove(target);
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

// A 200 MB package arriving as a course's does: the transfer, then unpacking and enciphering
// its videos off the main thread. Reports the main thread's longest stall.
void BM_PackageArrival(benchmark::State &state)
{
    PackageStore &store = PackageStore::of(server());
    const QString name = QStringLiteral("arrival.zip");
    {
        QList<PackageStore::Entry> entries;
        for (int i = 0; i < 4; ++i) {
            QByteArray video(50 * 1024 * 1024, char(i + 1));
            video.replace(0, 12, QByteArray("\0\0\0\x18" "ftypmp42", 12));
            entries.append({"video" + QByteArray::number(i) + ".mp4", video});
        }
        store.addZip(name, entries);
    }
    qint64 longestStall = 0;
    for (auto _ : state) {
        DownloadSession session(workDir().filePath(QStringLiteral("parts")));
        const QString archive = workDir().filePath(QStringLiteral("arrival.zip"));
        const QString folder = workDir().filePath(QStringLiteral("arrival"));
        bool unpacked = false;
        bool ok = false;
        QObject::connect(&session, &DownloadSession::didFinishDownloading, [&](DownloadTransfer *, const QString &location) {
            QFile::remove(archive);
            QFile::rename(location, archive);
            Dispatch::runInBackground([&, archive, folder] {
                const bool done = PackageUnzipper::unzip(archive, folder) && CourseManager::encrytTheVideoesAtPath(folder);
                Dispatch::postToMain([&, done] {
                    ok = done;
                    unpacked = true;
                });
            });
        });
        QElapsedTimer clock;
        clock.start();
        session.downloadTaskWithUrl(QUrl(store.urlOf(name)))->resume();
        longestStall = std::max(longestStall, runUntil([&] { return unpacked; }));
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!ok)
            state.SkipWithError("the package did not arrive whole");
        QDir(folder).removeRecursively();
        QFile::remove(archive);
    }
    state.counters["longest_main_stall_ms"] = double(longestStall);
}

} // namespace

BENCHMARK(BM_PackageArrival)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Curl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DownloadSession)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PdfDownloadOperation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DownloadSessionPausedAtHalf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_RATIO("download of 256 MiB", BenchMain::timeOf("BM_DownloadSession"), BenchMain::timeOf("BM_Curl"), 1.0 / 0.9);
BENCH_RATIO("PDF fetch of 256 MiB", BenchMain::timeOf("BM_PdfDownloadOperation"), BenchMain::timeOf("BM_Curl"), 1.0 / 0.9);
BENCH_LIMIT("bytes sent with a pause", BenchMain::counterOf("BM_DownloadSessionPausedAtHalf", "server_sent_per_file_size"), 1.01,
            "x file");
BENCH_LIMIT("stall while downloading", BenchMain::counterOf("BM_DownloadSession", "longest_main_stall_ms"), 16.0);
BENCH_LIMIT("stall while a package arrives", BenchMain::counterOf("BM_PackageArrival", "longest_main_stall_ms"), 16.0);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    server();
    return BenchMain::runBenchmarks(argc, argv);
}
