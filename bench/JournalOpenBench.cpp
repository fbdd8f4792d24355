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

#include <functional>

// Opening the 100-page sample volume at a page kept near its end, until that page is drawn,
// against the photo viewer opened on the same page pictures at the same index, in the same
// run, the back end on a thread of its own. The pictures are in the loader's memory for both, as after a first reading; the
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

// Opens the screen `make` gives on a stack in a window until page `index` is drawn.
void timeOpening(benchmark::State &state, const std::function<VQPhotoBrowser *()> &make)
{
    if (!benchReady()) {
        state.SkipWithError("the back end or its pictures did not answer");
        return;
    }
    QWidget *main = Application::shared()->mainWidget();
    double pushedMs = 0;
    double filledMs = 0;
    double shownMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!warmAroundKeptPage()) {
            state.SkipWithError("the pictures did not load");
            break;
        }
        state.ResumeTiming();
        auto *window = new Window;
        window->makeKeyAndVisible();
        VQPhotoBrowser *browser = make();
        auto *stack = new NavigationController(new ViewController);
        ViewController::setRootViewController(window, stack);
        QElapsedTimer phases;
        phases.start();
        stack->pushViewController(browser, false);
        const double pushed = double(phases.nsecsElapsed()) / 1e6;
        journalRunUntil([browser] { return browser->numberOfPhotos() > 0; });
        const double filled = double(phases.nsecsElapsed()) / 1e6;
        if (!journalRunUntil([browser] { return journalPageShown(browser, kBenchPage - 1); })) {
            state.SkipWithError("the page was not shown");
            delete window;
            break;
        }
        main->repaint();
        state.PauseTiming();
        pushedMs += pushed;
        filledMs += filled;
        shownMs += double(phases.nsecsElapsed()) / 1e6;
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // Where an opening's time goes: the push, the pages at hand, the page drawn.
    const double runs = double(std::max<qint64>(1, state.iterations()));
    state.counters["pushed_ms"] = pushedMs / runs;
    state.counters["pages_ms"] = filledMs / runs;
    state.counters["shown_ms"] = shownMs / runs;
}

void PhotoViewerOpenAtPage(benchmark::State &state)
{
    timeOpening(state, [] {
        QVariantList inputs;
        for (const QUrl &page : benchPages())
            inputs.append(page);
        PhotoBrowserController *viewer = PhotoBrowserController::browserWithPhotos(inputs);
        viewer->setCurrentPhotoIndex(kBenchPage - 1);
        return viewer;
    });
}

void JournalReaderOpenAtKeptPage(benchmark::State &state)
{
    timeOpening(state, [] {
        auto *reader = new JournalBrowserController;
        reader->setDisplayActionButton(false);
        reader->journalID = kBenchVolume;
        reader->magazineID = QStringLiteral("m1");
        return reader;
    });
}

} // namespace

BENCHMARK(PhotoViewerOpenAtPage)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(JournalReaderOpenAtKeptPage)->Unit(benchmark::kMillisecond)->Iterations(60);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_RATIO("open at a kept page", BenchMain::timeOf("JournalReaderOpenAtKeptPage"), BenchMain::timeOf("PhotoViewerOpenAtPage"), 1.5);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toLocal8Bit());
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
