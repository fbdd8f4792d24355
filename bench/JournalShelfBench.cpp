/*
 * Registers a shelf answer on the development back end, opens the magazine shelf on it and moves
 * the carousel's scroll view by hand, timing each offset change together with its repaint. The
 * back end and covers are prepared once per process, before the screen is made. The slowest frame
 * of the whole run is published as a counter, which the limit row looks up by benchmark and
 * counter name.
 */
#include "BenchBackEnd.h"
#include "BenchHeldTime.h"
#include "BenchMain.h"
#include "BenchPictures.h"
#include "BenchWarmUp.h"

#include "DevServer.h"

#include "mine/screens/JournalViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/PagedFlowView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

// The magazine shelf with 50 covers (in the loader's memory) swiped through page by page: each
// turn moves the carousel in eight frames, each frame drawn at once. The slowest frame must
// stay under 16 ms of held time (see BenchHeldTime.h).
namespace {

constexpr int kShelfMagazines = 50;
constexpr int kFramesPerTurn = 8;

// Three pictures serve all the magazines by turns: index 4 gives 4 % 3 = 1, tall.png.
QUrl shelfCover(int index)
{
    static const QStringList covers{QStringLiteral("small.png"), QStringLiteral("tall.png"), QStringLiteral("large.jpg")};
    return QUrl(BenchPictures::server().baseUrl(QStringLiteral("training")).toString() + QStringLiteral("pictures/")
                + covers.at(index % covers.size()));
}

bool shelfReady()
{
    // Set up on the first call only; a failure is kept as well, so later calls return the same
    // result.
    static const bool ready = [] {
        DevServer &server = BenchPictures::server();
        QJsonArray magazines;
        for (int i = 0; i < kShelfMagazines; ++i)
            magazines.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("b%1").arg(i)},
                                         {QStringLiteral("title"), QStringLiteral("期刊 %1").arg(i + 1)},
                                         {QStringLiteral("cover"), shelfCover(i).toString()},
                                         {QStringLiteral("last_update_vol"), QStringLiteral("第%1期").arg(i + 1)},
                                         {QStringLiteral("last_update_vol_id"), 9000 + i}});
        // The handler copies the array, which is gone once this lambda returns.
        server.route(
            QStringLiteral("training"), "GET", QStringLiteral("magazine/list"),
            [magazines](const DevRequest &) { return DevResponse::json(magazines); }, false);
        BenchBackEnd::aimAndLogIn(server);
        // Indices 0 to 2 cover every distinct picture.
        return BenchPictures::loadIntoMemory({shelfCover(0), shelfCover(1), shelfCover(2)});
    }();
    return ready;
}

void ShelfFramePerCover(benchmark::State &state)
{
    if (!shelfReady()) {
        state.SkipWithError("the back end or its covers did not answer");
        return;
    }
    auto *window = new Window;
    window->makeKeyAndVisible();
    JournalViewController *shelf = JournalViewController::loadFromSB();
    ViewController::setRootViewController(window, new NavigationController(shelf));
    if (!BenchWarmUp::waitFor([shelf] { return shelf->journalCarousel()->numberOfPages() == kShelfMagazines; }))
        state.SkipWithError("the shelf did not load");
    QWidget *main = Application::shared()->mainWidget();
    ScrollView *paging = shelf->journalCarousel()->scrollView();
    const double width = paging->bounds().width();
    double slowest = 0;
    int frames = 0;
    for (auto _ : state) {
        // Jumping back to the first cover stays outside the frame timer.
        paging->setContentOffset(QPointF(0, 0));
        for (int page = 1; page < kShelfMagazines; ++page) {
            for (int frame = 1; frame <= kFramesPerTurn; ++frame) {
                const BenchHeldTime::Timer timer;
                // With page 3 and frame 2 the offset is 2.25 widths; frame 8 lands exactly on 3.
                // One pass makes 49 × 8 = 392 frames.
                paging->setContentOffset(QPointF(width * (page - 1 + double(frame) / kFramesPerTurn), 0));
                // A repaint draws before it returns, so its cost falls inside the timer; an update
                // would only be queued.
                main->repaint();
                slowest = std::max(slowest, timer.msHeld());
                ++frames;
            }
        }
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["frames"] = frames;
    // Guards against timing a carousel that never followed the offsets.
    if (shelf->journalCarousel()->currentPageIndex() != kShelfMagazines - 1)
        state.SkipWithError("the shelf did not reach its last cover");
    delete window;
}

} // namespace

BENCHMARK(ShelfFramePerCover)->Unit(benchmark::kMillisecond)->Iterations(3);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_LIMIT("slowest frame", BenchMain::counterOf("ShelfFramePerCover", "slowest_frame_ms"), 16.0, "ms");

int main(int argc, char **argv)
{
    // Must outlive the run: its destructor removes the directory LUMORA_HOME points to.
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toLocal8Bit());
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
