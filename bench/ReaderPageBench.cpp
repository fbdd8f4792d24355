#include "BenchMain.h"
// Showing a new page in the PDF reader (the page view made, the page rendered at the size it
// is shown) against a bare render of that page at the same size, done as a reader must do it:
// on a thread of its own, the picture handed back to the main thread, which waits in its event
// loop meanwhile (the bare render on the main thread is measured beside it, for reference), in
// the same run. Beside it,
// a page whose thumbnail is cached: the time until the thumbnail is up, within a frame.
#include "BenchLecture.h"
#include "platform/EventLoopChoice.h"
#include "platform/pdf/PdfFileDocument.h"
#include "platform/pdf/PdfPageView.h"
#include "platform/pdf/PdfThumbCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPdfDocument>
#include <QThreadPool>
#include <QtConcurrent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPage = 2;
const QRectF kFrame(0, 0, 367, 667);

void BM_BareRender(benchmark::State &state)
{
    QPdfDocument pdf;
    pdf.load(benchLecturePath());
    const QSize size = pdf.pagePointSize(kPage - 1).scaled(kFrame.size(), Qt::KeepAspectRatio).toSize();
    for (auto _ : state) {
        const QImage image = pdf.render(kPage - 1, size);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_BareRenderHandedBack(benchmark::State &state)
{
    QPdfDocument pdf;
    pdf.load(benchLecturePath());
    const QSize size = pdf.pagePointSize(kPage - 1).scaled(kFrame.size(), Qt::KeepAspectRatio).toSize();
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QObject receiver;
    for (auto _ : state) {
        QImage shown;
        (void)QtConcurrent::run(&pool, [&pdf, &receiver, &shown, size] {
            QImage image = pdf.render(kPage - 1, size);
            QMetaObject::invokeMethod(&receiver, [&shown, image] { shown = image; }, Qt::QueuedConnection);
        });
        if (!BenchMain::runUntil([&shown] { return !shown.isNull(); })) {
            state.SkipWithError("the page was not handed back");
            break;
        }
        benchmark::DoNotOptimize(shown.constBits());
    }
    pool.waitForDone();
}

void BM_ReaderNewPage(benchmark::State &state)
{
    const PdfFileDocument::Ptr document = PdfFileDocument::withDocumentFilePath(benchLecturePath());
    for (auto _ : state) {
        // A page never seen: no thumbnail waits in the cache.
        PdfThumbCache::shared()->removeAllObjects();
        QElapsedTimer clock;
        clock.start();
        PdfPageView view(kFrame, document, kPage);
        view.showPageThumb();
        if (!BenchMain::runUntil([&] { return view.isPageRendered(); })) {
            state.SkipWithError("the page was not rendered");
            break;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

// A page seen before (or shown on the thumbnail screen) comes back: its thumbnail is in the
// cache, and the page view shows it while the page renders. A page never seen shows none,
// since a thumbnail rendered after the page was asked for would only come after it. Timed
// from making the view to the thumbnail up; all but the rarest (the 99th percentile, as a
// busy machine stalls a run now and then) must come within a frame.
void BM_ReaderThumbnailShown(benchmark::State &state)
{
    const PdfFileDocument::Ptr document = PdfFileDocument::withDocumentFilePath(benchLecturePath());
    const QSize box(PdfThumbCache::kPageThumbSide, PdfThumbCache::kPageThumbSide);
    const QImage thumb = document->renderPage(kPage, document->fittedPageSize(kPage, QSizeF(box)).toSize());
    std::vector<double> thumbMs;
    for (auto _ : state) {
        PdfThumbCache::shared()->removeAllObjects();
        PdfThumbCache::shared()->store(document->guid(), kPage, box, thumb);
        QElapsedTimer clock;
        clock.start();
        qint64 thumbAt = -1;
        PdfPageView view(kFrame, document, kPage);
        QObject::connect(&view, &PdfPageView::thumbShown, [&] { thumbAt = clock.nsecsElapsed(); });
        view.showPageThumb();
        if (thumbAt < 0) {
            state.SkipWithError("the cached thumbnail was not shown");
            break;
        }
        state.SetIterationTime(double(thumbAt) / 1e9);
        thumbMs.push_back(double(thumbAt) / 1e6);
        // The page's own render is let finish, so that the next view starts on an idle queue.
        state.PauseTiming();
        BenchMain::runUntil([&] { return view.isPageRendered(); });
        state.ResumeTiming();
    }
    if (thumbMs.empty())
        return;
    std::sort(thumbMs.begin(), thumbMs.end());
    state.counters["slowest_thumbnail_ms"] = thumbMs.back();
    state.counters["p99_thumbnail_ms"] = thumbMs[std::min(thumbMs.size() - 1, thumbMs.size() * 99 / 100)];
}

} // namespace

// Each side is the median of five runs: a render hands its page between threads, and one run of
// either side on a machine doing other work can be far from the rest.
BENCHMARK(BM_BareRender)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(5);
BENCHMARK(BM_BareRenderHandedBack)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(5);
BENCHMARK(BM_ReaderNewPage)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(5);
// A fixed count: each iteration also waits, untimed, for its page to render, so a time-based
// count of such short iterations would run for minutes.
BENCHMARK(BM_ReaderThumbnailShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_RATIO("new page", BenchMain::timeOf("BM_ReaderNewPage"), BenchMain::timeOf("BM_BareRenderHandedBack"), 1.2);
BENCH_LIMIT("cached thumbnail, 99th percentile", BenchMain::counterOf("BM_ReaderThumbnailShown", "p99_thumbnail_ms"), 16.0);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchMain::runBenchmarks(argc, argv);
}
