/*
 * Builds one page on an offscreen Qt platform and times two ways of updating its table in every
 * iteration. The page is made when the benchmark first asks for it, by which time main has set the
 * environment, created the application and set up the SQLite connection. Only the refresh counts
 * as the benchmark's own time; averages of both go into counters, which the ratio near the end
 * compares with the goal.
 */
#include "BenchMain.h"
// The three-section download page with 100 downloading courses: its 1.5 s progress refresh
// against a bare reload and layout of the same table, in the same run. The refresh sets only
// the rows on screen, so "vs_bare_reload" (refresh time over reload time) should stay at or
// below 0.5.
#include "course/data/CourseManager.h"
#include "platform/EventLoopChoice.h"
#include "downloads/screens/DownloadController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir &sectionsBenchHome()
{
    // Created on the first call, from main before QApplication exists, and deleted with its
    // contents when the process exits normally.
    static QTemporaryDir dir;
    return dir;
}

struct ShownSections
{
    Window window;
    DownloadController *page = nullptr;

    ShownSections()
    {
        DownloadController::CourseList downloading;
        for (int i = 0; i < 100; ++i) {
            auto course = CourseModel::create();
            course->course_id = qint64(7000 + i);
            course->course_name = QStringLiteral("课程 %1").arg(i);
            course->course_version = QStringLiteral("1");
            // Mixes two states: multiples of 3 (0, 3, ... 99) give 34 courses state 3, and the
            // other 66 get state 2.
            course->downloadState = i % 3 == 0 ? 3 : 2;
            downloading.append(course);
        }
        page = DownloadController::loadFromSB();
        page->setArrDownloading(downloading);
        window.makeKeyAndVisible();
        ViewController::setRootViewController(&window, new NavigationController(page));
        // Work queued by showing the page is handled here, so that it does not fall into the first
        // timed refresh.
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        // The downloading section at the top of the screen.
        page->tableView()->scrollToRow(IndexPath{1, 0}, TableView::ScrollPosition::Top, false);
        // Finishes the layout after the scroll before any timing starts.
        page->tableView()->layoutIfNeeded();
    }
};

ShownSections &shownSections()
{
    // Never deleted, so the window is not torn down during static destruction, after main's
    // QApplication is gone.
    static ShownSections *shown = new ShownSections;
    return *shown;
}

double secondsOf(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e9;
}

void BM_SectionsProgressRefresh(benchmark::State &state)
{
    DownloadController *page = shownSections().page;
    TableView *table = page->tableView();
    double refreshTotal = 0;
    double reloadTotal = 0;
    for (auto _ : state) {
        // Layout is timed on both sides, so work put off until layout is still counted.
        const double refresh = secondsOf([&] {
            page->freshCourseDownloadState();
            table->layoutIfNeeded();
        });
        const double reload = secondsOf([&] {
            table->reloadData();
            table->layoutIfNeeded();
        });
        refreshTotal += refresh;
        reloadTotal += reload;
        state.SetIterationTime(refresh);
    }
    state.counters["vs_bare_reload"] = reloadTotal > 0 ? refreshTotal / reloadTotal : 0;
    // At least 1, so the averages never divide by zero.
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    // Seconds to mean milliseconds: 0.5 s over 1000 runs gives 0.5.
    state.counters["refresh_ms"] = refreshTotal * 1e3 / runs;
    state.counters["reload_ms"] = reloadTotal * 1e3 / runs;
}

} // namespace

BENCHMARK(BM_SectionsProgressRefresh)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_RATIO("progress refresh", BenchMain::counterOf("BM_SectionsProgressRefresh", "refresh_ms"),
            BenchMain::counterOf("BM_SectionsProgressRefresh", "reload_ms"), 0.5);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    // Qt reads the platform name while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LUMORA_HOME", sectionsBenchHome().path().toUtf8());
    QApplication app(argc, argv);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(sectionsBenchHome().filePath(QStringLiteral("HRB.sqlite")));
    database.open();
    return BenchMain::runBenchmarks(argc, argv);
}
