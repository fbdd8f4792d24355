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
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

// Opening the 100-page sample volume at a page kept near its end, until that page is drawn,
// against the photo viewer opened on the same page pictures at the same index, in the same
// run. The pictures are in the loader's memory for both, as after a first reading; the
// reader also asks for the volume (answered from the answer store after the first opening)
// and reads the kept page.
namespace {

constexpr qint64 kBenchVolume = 104;
constexpr int kBenchPage = 96;

QList<QUrl> benchPages()
{
    QList<QUrl> pages;
    const QString base = BenchPictures::server().baseUrl(QStringLiteral("training")).toString();
    for (int page = 1; page <= MagazineDevData::kLongestVolume; ++page)
        pages.append(QUrl(base + MagazineDevData::pagePath(page)));
    return pages;
}

bool benchReady()
{
    static const bool ready = [] {
        BenchBackEnd::aimAndLogIn(BenchPictures::server());
        return BenchPictures::loadIntoMemory(benchPages());
    }();
    return ready;
}

bool journalPageShown(VQPhotoBrowser *browser, int index)
{
    VQZoomingScrollView *page = browser->pageDisplayedAtIndex(index);
    return browser->currentIndex() == index && page && !page->photoImageView()->image().isNull();
}

// Opens the screen `make` gives on a stack in a window until page `index` is drawn.
void timeOpening(benchmark::State &state, const std::function<VQPhotoBrowser *()> &make)
{
    if (!benchReady()) {
        state.SkipWithError("the back end or its pictures did not answer");
        return;
    }
    QWidget *main = Application::shared()->mainWidget();
    for (auto _ : state) {
        auto *window = new Window;
        window->makeKeyAndVisible();
        VQPhotoBrowser *browser = make();
        auto *stack = new NavigationController(new ViewController);
        ViewController::setRootViewController(window, stack);
        stack->pushViewController(browser, false);
        if (!BenchWarmUp::waitFor([browser] { return journalPageShown(browser, kBenchPage - 1); }))
            state.SkipWithError("the page was not shown");
        main->repaint();
        state.PauseTiming();
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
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
        LocalJournalManager::localJournalManager()->saveReadingProgressWithJournalID(kBenchVolume, kBenchPage);
        auto *reader = new JournalBrowserController;
        reader->setDisplayActionButton(false);
        reader->journalID = kBenchVolume;
        reader->magazineID = QStringLiteral("m1");
        return reader;
    });
}

} // namespace

BENCHMARK(PhotoViewerOpenAtPage)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(JournalReaderOpenAtKeptPage)->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toLocal8Bit());
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
