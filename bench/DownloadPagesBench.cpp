#include "BenchMain.h"
#include "BenchPackageServer.h"
// The download manager page with 200 packages (100 downloading, 100 downloaded):
// - one refresh (rows rebuilt from the course manager, table reloaded and laid out) against a
//   bare reload and layout of the same table with the rows already built, taking turns in the
//   same run;
// - a 256 MiB package downloaded from the development back end's package route, served by a
//   process of its own (package_server), while the page is shown and refreshing every second,
//   against curl fetching the same file on loopback, the two taking turns.
#include "platform/EventLoopChoice.h"
#include "course/data/CourseManager.h"
#include "downloads/screens/PackDownloadController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ViewController.h"
#include "platform/net/DownloadSession.h"
#include "platform/net/DownloadTransfer.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kFileSize = 256LL * 1024 * 1024;
// Long enough for the whole file on a busy machine.
constexpr int kTransferTimeoutMs = 120000;
const QString kName = QStringLiteral("bench-pages256.bin");

QTemporaryDir &benchHome()
{
    static QTemporaryDir dir;
    return dir;
}

// In a process of its own, as curl's server and ours would be on another machine.
BenchPackageServer::Process &packageServer()
{
    static auto *made = new BenchPackageServer::Process;
    return *made;
}

// The page on screen over a course manager of 200 packages.
struct ShownPage
{
    Window window;
    PackDownloadController *page = nullptr;

    ShownPage()
    {
        const auto manager = CourseManager::shareCourseManager();
        manager->arrCoursesDownload.clear();
        manager->arrCoursesDownloading.clear();
        manager->arrCoursesDownloaded.clear();
        for (int i = 0; i < 200; ++i) {
            auto course = CourseModel::create();
            course->course_id = qint64(5000 + i);
            course->course_name = QStringLiteral("课程 %1").arg(i);
            course->course_version = QStringLiteral("1");
            course->pack_size = qint64(1024) * 1024 * (10 + i % 50);
            course->downloadState = i < 100 ? (i % 3 == 0 ? 3 : 2) : 4;
            (i < 100 ? manager->arrCoursesDownloading : manager->arrCoursesDownloaded).append(course);
            manager->arrCoursesDownload.prepend(course->course_id);
        }
        page = PackDownloadController::loadFromSB();
        window.makeKeyAndVisible();
        ViewController::setRootViewController(&window, new NavigationController(page));
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
    }
};

ShownPage &shownPage()
{
    static ShownPage *shown = new ShownPage;
    return *shown;
}

// Milliseconds `work` takes. Then, untimed, what the event loop does after a refresh in the
// app: the events it posted (repaints, cells let go) are handled before the next, as they are
// in the app's loop well before its next refresh a second later, rather than piling up over
// thousands of refreshes, each new one checked against all of them.
template<class Work>
std::optional<double> refreshMs(Work &&work)
{
    const std::optional<double> ms = BenchMain::msOf(work);
    QCoreApplication::sendPostedEvents();
    return ms;
}

// Ours (the rows rebuilt from the course manager, the table reloaded and laid out) and the peer
// (the same table reloaded and laid out, its rows already built) take turns.
void BM_RefreshBesideBareReload(benchmark::State &state)
{
    PackDownloadController *page = shownPage().page;
    TableView *table = page->tableView();
    page->refreshUI();
    BenchMain::takeTurns(
        state,
        [&] {
            return refreshMs([&] {
                page->refreshUI();
                table->layoutIfNeeded();
            });
        },
        [&] {
            return refreshMs([&] {
                table->reloadData();
                table->layoutIfNeeded();
            });
        },
        "a refresh failed");
}

QString fileUrl()
{
    static const QString address = packageServer().generate(kName, kFileSize);
    return address;
}

// Seconds curl takes to fetch the file.
double curlSeconds()
{
    const QString target = benchHome().filePath(QStringLiteral("curl.bin"));
    QProcess curl;
    QElapsedTimer clock;
    clock.start();
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), target, fileUrl()});
    BenchMain::runUntil([&] { return curl.state() == QProcess::NotRunning; }, kTransferTimeoutMs);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const bool whole = QFile(target).size() == kFileSize;
    QFile::remove(target);
    return whole ? seconds : -1;
}

// Seconds the download session takes to fetch the file while the page refreshes.
double sessionSeconds()
{
    DownloadSession session(benchHome().filePath(QStringLiteral("parts")));
    const QString target = benchHome().filePath(QStringLiteral("session.bin"));
    QFile::remove(target);
    bool done = false;
    QObject::connect(&session, &DownloadSession::didFinishDownloading,
                     [&](DownloadTransfer *, const QString &location) { QFile::rename(location, target); });
    QObject::connect(&session, &DownloadSession::didComplete, [&](DownloadTransfer *, int, const QByteArray &) { done = true; });
    QElapsedTimer clock;
    clock.start();
    session.downloadTaskWithUrl(QUrl(fileUrl()))->resume();
    BenchMain::runUntil([&] { return done; }, kTransferTimeoutMs);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const bool whole = QFile(target).size() == kFileSize;
    QFile::remove(target);
    return whole ? seconds : -1;
}

// Each iteration fetches the file with curl and with the download session while the page is
// shown and refreshing, the first of the two changing every time, so that both meet the same
// load of the machine; the time is the session's, and "throughput_vs_curl" is curl's total
// time over the session's.
void BM_DownloadWhilePageRefreshes(benchmark::State &state)
{
    PackDownloadController *page = shownPage().page;
    page->resumeLoop();
    double curlTotal = 0;
    double sessionTotal = 0;
    bool curlFirst = true;
    for (auto _ : state) {
        double curl = 0;
        double session = 0;
        if (curlFirst) {
            curl = curlSeconds();
            session = sessionSeconds();
        } else {
            session = sessionSeconds();
            curl = curlSeconds();
        }
        curlFirst = !curlFirst;
        if (curl < 0 || session < 0) {
            state.SkipWithError("a fetch did not bring the whole file");
            break;
        }
        curlTotal += curl;
        sessionTotal += session;
        state.SetIterationTime(session);
    }
    page->pauseLoop();
    state.SetBytesProcessed(state.iterations() * kFileSize);
    state.counters["throughput_vs_curl"] = sessionTotal > 0 ? curlTotal / sessionTotal : 0;
    const double fetches = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["session_ms"] = sessionTotal * 1e3 / fetches;
    state.counters["curl_ms"] = curlTotal * 1e3 / fetches;
}

} // namespace

BENCHMARK(BM_RefreshBesideBareReload)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(BM_DownloadWhilePageRefreshes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("refresh of 200 packages", "BM_RefreshBesideBareReload", 2.0);
BENCH_RATIO("download while refreshing", BenchMain::counterOf("BM_DownloadWhilePageRefreshes", "session_ms"),
            BenchMain::counterOf("BM_DownloadWhilePageRefreshes", "curl_ms"), 1.0 / 0.9);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LUMORA_HOME", benchHome().path().toUtf8());
    QApplication app(argc, argv);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(benchHome().filePath(QStringLiteral("HRB.sqlite")));
    database.open();
    if (!packageServer().isUp() || fileUrl().isEmpty())
        return 1;
    return BenchMain::runBenchmarks(argc, argv);
}
