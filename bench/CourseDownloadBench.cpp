#include "BenchMain.h"
#include "BenchPackageServer.h"
#include "BenchHeldTime.h"
// A course package download against curl, both from the development back end's package route
// on loopback, served by a process of its own (package_server) in the same run: a 256 MiB file
// unthrottled, fetched in turns by curl, the download session and the readers' single-file
// operation (as a PDF), and the same file paused at about half and resumed (the server's bytes
// sent show how much went twice). The main thread's longest stall while the download session
// works is reported beside them, and while a 200 MB package arrives and is unpacked.
#include "platform/EventLoopChoice.h"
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

// In a process of its own, as curl's server and ours would be on another machine.
BenchPackageServer::Process &server()
{
    static auto *made = new BenchPackageServer::Process;
    return *made;
}

QString url()
{
    static const QString address = server().generate(kName, kFileSize);
    return address;
}

int activeStreams()
{
    return server().activeStreams();
}

// Runs the event loop until `done` holds; returns the loop's longest stall meanwhile.
qint64 runUntil(const std::function<bool()> &done)
{
    BenchHeldTime::StallProbe stall;
    BenchMain::runUntil(done, kTransferTimeoutMs);
    return stall.longestMs();
}

// One fetch of the file by one side: its time, the main thread's longest stall meanwhile, and
// whether the whole file arrived.
struct Fetch
{
    double ms = 0;
    qint64 stallMs = 0;
    bool whole = false;
};

// Times `start` until `done` holds, then checks and removes `target`.
Fetch timeFetch(const QString &target, const std::function<void()> &start, const std::function<bool()> &done)
{
    QFile::remove(target);
    Fetch fetch;
    QElapsedTimer clock;
    clock.start();
    start();
    fetch.stallMs = runUntil(done);
    fetch.ms = double(clock.nsecsElapsed()) / 1e6;
    fetch.whole = QFile(target).size() == kFileSize;
    QFile::remove(target);
    return fetch;
}

Fetch curlFetch()
{
    const QString target = workDir().filePath(QStringLiteral("curl.bin"));
    QProcess curl;
    return timeFetch(
        target, [&] { curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), target, url()}); },
        [&] { return curl.state() == QProcess::NotRunning; });
}

Fetch sessionFetch()
{
    DownloadSession session(workDir().filePath(QStringLiteral("parts")));
    const QString target = workDir().filePath(QStringLiteral("session.bin"));
    bool done = false;
    QObject::connect(&session, &DownloadSession::didFinishDownloading,
                     [&](DownloadTransfer *, const QString &location) { QFile::rename(location, target); });
    QObject::connect(&session, &DownloadSession::didComplete, [&](DownloadTransfer *, int, const QByteArray &) { done = true; });
    return timeFetch(target, [&] { session.downloadTaskWithUrl(QUrl(url()))->resume(); }, [&] { return done; });
}

// A PDF attachment fetched as the readers fetch one: the single-file operation on the same
// transfer core, into "<target>.part" and renamed once whole.
Fetch pdfFetch()
{
    const QString target = workDir().filePath(QStringLiteral("reader.pdf"));
    FileDownloadOperation operation(QUrl(url()), target, false);
    bool done = false;
    bool ok = false;
    operation.setCompletionBlock([&](FileDownloadOperation *, const QString &) { ok = done = true; },
                                 [&](FileDownloadOperation *, int) { done = true; });
    Fetch fetch = timeFetch(target, [&] { operation.start(); }, [&] { return done; });
    fetch.whole = fetch.whole && ok;
    return fetch;
}

// Curl, the download session and the PDF operation take turns on the same file, each
// iteration in another order, so that a machine whose load changes meets all three alike.
// The iteration's time is the session's; the counters give each side's mean.
void BM_DownloadsTakingTurns(benchmark::State &state)
{
    const std::function<Fetch()> sides[] = {curlFetch, sessionFetch, pdfFetch};
    double totalMs[3] = {};
    qint64 longestStall = 0;
    int turn = 0;
    for (auto _ : state) {
        Fetch fetched[3];
        for (int i = 0; i < 3; ++i) {
            const int side = (turn + i) % 3;
            fetched[side] = sides[side]();
        }
        ++turn;
        if (!fetched[0].whole || !fetched[1].whole || !fetched[2].whole) {
            state.SkipWithError("a side did not fetch the whole file");
            break;
        }
        for (int side = 0; side < 3; ++side)
            totalMs[side] += fetched[side].ms;
        longestStall = std::max(longestStall, fetched[1].stallMs);
        state.SetIterationTime(fetched[1].ms / 1e3);
    }
    const double turns = double(std::max(turn, 1));
    state.counters["curl_ms"] = totalMs[0] / turns;
    state.counters["session_ms"] = totalMs[1] / turns;
    state.counters["pdf_ms"] = totalMs[2] / turns;
    state.counters["longest_main_stall_ms"] = double(longestStall);
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

void BM_DownloadSessionPausedAtHalf(benchmark::State &state)
{
    double sentRatio = 0;
    for (auto _ : state) {
        server().clearServed();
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
        runUntil([&] { return paused && done && activeStreams() == 0; });
        done = false;
        session.downloadTaskWithResumeData(resume)->resume();
        runUntil([&] { return done && activeStreams() == 0; });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (QFile(target).size() != kFileSize)
            state.SkipWithError("the resumed file is not whole");
        sentRatio = double(server().bytesSentFor(kName)) / double(kFileSize);
        QFile::remove(target);
    }
    state.counters["server_sent_per_file_size"] = sentRatio;
}

// A 200 MB package arriving as a course's does: the transfer, then unpacking and enciphering
// its videos off the main thread. Reports the main thread's longest stall.
void BM_PackageArrival(benchmark::State &state)
{
    const QString address = server().arrival(QStringLiteral("arrival.zip"));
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
        session.downloadTaskWithUrl(QUrl(address))->resume();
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
BENCHMARK(BM_DownloadsTakingTurns)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_DownloadSessionPausedAtHalf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// Where this benchmark stands: ours against the peer, and the goal (at least 0.9 of curl's
// throughput: at most 1 / 0.9 of its time).
BENCH_RATIO("download of 256 MiB", BenchMain::counterOf("BM_DownloadsTakingTurns", "session_ms"),
            BenchMain::counterOf("BM_DownloadsTakingTurns", "curl_ms"), 1.0 / 0.9);
BENCH_RATIO("PDF fetch of 256 MiB", BenchMain::counterOf("BM_DownloadsTakingTurns", "pdf_ms"),
            BenchMain::counterOf("BM_DownloadsTakingTurns", "curl_ms"), 1.0 / 0.9);
BENCH_LIMIT("bytes sent with a pause", BenchMain::counterOf("BM_DownloadSessionPausedAtHalf", "server_sent_per_file_size"), 1.01,
            "x file");
BENCH_LIMIT("stall while downloading", BenchMain::counterOf("BM_DownloadsTakingTurns", "longest_main_stall_ms"), 16.0);
BENCH_LIMIT("stall while a package arrives", BenchMain::counterOf("BM_PackageArrival", "longest_main_stall_ms"), 16.0);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!server().isUp() || url().isEmpty())
        return 1;
    return BenchMain::runBenchmarks(argc, argv);
}
