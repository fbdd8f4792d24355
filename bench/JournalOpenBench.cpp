#include "BenchBackEnd.h"
#include "BenchMain.h"
#include "BenchPictures.h"
#include "BenchWarmUp.h"

#include "DevServer.h"
#include "endpoints/MagazineDevData.h"

#include "mine/data/LocalJournalManager.h"
#include "mine/screens/JournalBrowserController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "toolkit/photo/VQZoomingScrollView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

// Opening the 100-page sample volume at a page kept near its end, until that page is drawn,
// against the photo viewer opened on the same page pictures at the same index, the two taking
// turns in one run, the back end on a thread of its own. The pictures are in the loader's memory for both, as after a first reading; the
// reader also asks for the volume (answered from the answer store after the first opening)
// and reads the kept page.
namespace {

constexpr qint64 kBenchVolume = 104;
constexpr int kBenchPage = 96;

// The development back end on a thread of its own, as it would be on another machine, so
// that its answers cost the reader nothing on the main thread; the training service's address.
QUrl &journalTrainingBase()
{
    static QUrl base;
    return base;
}

QList<QUrl> benchPages()
{
    QList<QUrl> pages;
    for (int page = 1; page <= MagazineDevData::kLongestVolume; ++page)
        pages.append(journalTrainingBase().resolved(QUrl(MagazineDevData::pagePath(page))));
    return pages;
}

bool benchReady()
{
    static const bool ready = [] {
        const QHash<QString, QUrl> addresses = BenchBackEnd::startOnOwnThread<DevServer>();
        journalTrainingBase() = addresses.value(QStringLiteral("training"));
        BenchBackEnd::aimAndLogIn(addresses);
        // The page was kept at an earlier reading.
        LocalJournalManager::localJournalManager()->saveReadingProgressWithJournalID(kBenchVolume, kBenchPage);
        return BenchPictures::loadIntoMemory(benchPages());
    }();
    return ready;
}

// Turns the event loop until `done` holds, 10 s at most, without a poll's granularity.
bool journalRunUntil(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return done();
}

bool journalPageShown(VQPhotoBrowser *browser, int index)
{
    VQZoomingScrollView *page = browser->pageDisplayedAtIndex(index);
    return browser->currentIndex() == index && page && !page->photoImageView()->image().isNull();
}

// Every page picture in the loader's memory, as after a first reading; a viewer let go
// empties it.
bool warmAroundKeptPage()
{
    return BenchPictures::loadIntoMemory(benchPages());
}

// Where a side's openings spend their time: the push, the pages at hand, the page drawn.
struct OpeningPhases
{
    double pushedMs = 0;
    double filledMs = 0;
    double shownMs = 0;
    int count = 0;

    void addTo(benchmark::State &state, const std::string &side) const
    {
        const double runs = std::max(1, count);
        state.counters[side + "_pushed_ms"] = pushedMs / runs;
        state.counters[side + "_pages_ms"] = filledMs / runs;
        state.counters[side + "_shown_ms"] = shownMs / runs;
    }
};

// Opens the screen `make` gives on a stack in a window until page `index` is drawn: the
// milliseconds from the window made, or nothing when the page never showed. Untimed, the
// pictures are put back in memory first and the window let go after.
std::optional<double> openingMs(const std::function<VQPhotoBrowser *()> &make, OpeningPhases &phases)
{
    if (!warmAroundKeptPage())
        return std::nullopt;
    QElapsedTimer clock;
    clock.start();
    auto *window = new Window;
    window->makeKeyAndVisible();
    VQPhotoBrowser *browser = make();
    auto *stack = new NavigationController(new ViewController);
    ViewController::setRootViewController(window, stack);
    QElapsedTimer phase;
    phase.start();
    stack->pushViewController(browser, false);
    const double pushed = double(phase.nsecsElapsed()) / 1e6;
    journalRunUntil([browser] { return browser->numberOfPhotos() > 0; });
    const double filled = double(phase.nsecsElapsed()) / 1e6;
    const bool shown = journalRunUntil([browser] { return journalPageShown(browser, kBenchPage - 1); });
    if (shown)
        Application::shared()->mainWidget()->repaint();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    phases.pushedMs += pushed;
    phases.filledMs += filled;
    phases.shownMs += double(phase.nsecsElapsed()) / 1e6;
    ++phases.count;
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown ? std::optional(ms) : std::nullopt;
}

VQPhotoBrowser *photoViewerAtPage()
{
    QVariantList inputs;
    for (const QUrl &page : benchPages())
        inputs.append(page);
    PhotoBrowserController *viewer = PhotoBrowserController::browserWithPhotos(inputs);
    viewer->setCurrentPhotoIndex(kBenchPage - 1);
    return viewer;
}

VQPhotoBrowser *journalReaderAtKeptPage()
{
    auto *reader = new JournalBrowserController;
    reader->setDisplayActionButton(false);
    reader->journalID = kBenchVolume;
    reader->magazineID = QStringLiteral("m1");
    return reader;
}

// The reader and the photo viewer take turns.
void JournalReaderOpenAtKeptPage(benchmark::State &state)
{
    if (!benchReady()) {
        state.SkipWithError("the back end or its pictures did not answer");
        return;
    }
    OpeningPhases ours;
    OpeningPhases peer;
    BenchMain::takeTurns(
        state, [&] { return openingMs(journalReaderAtKeptPage, ours); }, [&] { return openingMs(photoViewerAtPage, peer); },
        "the page was not shown");
    ours.addTo(state, "ours");
    peer.addTo(state, "peer");
}

} // namespace

BENCHMARK(JournalReaderOpenAtKeptPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("open at a kept page", "JournalReaderOpenAtKeptPage", 1.1);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toLocal8Bit());
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
