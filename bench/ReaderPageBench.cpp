#include "BenchMain.h"
// Showing a new page in the PDF reader (the page view made, the page rendered at the size it
// is shown) against a bare render of that page at the same size, done as a reader must do it:
// on a thread of its own, the picture handed back to the main thread, which waits in its event
// loop meanwhile. The two take turns in one run; the bare render on the main thread is
// measured beside them, for reference. Beside it, a page whose thumbnail is cached: the time
// until the thumbnail is up, within a frame.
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

// The peer: the bare render done as a reader must, on a thread of its own, handed back to the
// main thread, which waits in its event loop. Milliseconds, or nothing when it never came.
std::optional<double> bareRenderHandedBackMs(QPdfDocument &pdf, QThreadPool &pool, const QSize &size)
{
    QObject receiver;
    QImage shown;
    QElapsedTimer clock;
    clock.start();
    (void)QtConcurrent::run(&pool, [&pdf, &receiver, &shown, size] {
        QImage image = pdf.render(kPage - 1, size);
        QMetaObject::invokeMethod(&receiver, [&shown, image] { shown = image; }, Qt::QueuedConnection);
    });
    if (!BenchMain::runUntil([&shown] { return !shown.isNull(); })) {
        // The render still holds this turn's receiver and picture: it ends before they go.
        pool.waitForDone();
        return std::nullopt;
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    benchmark::DoNotOptimize(shown.constBits());
    return ms;
}

// Ours: a page never seen (no thumbnail waits in the cache), from making the page view to the
// page rendered in it.
std::optional<double> readerNewPageMs(const PdfFileDocument::Ptr &document)
{
    PdfThumbCache::shared()->removeAllObjects();
    QElapsedTimer clock;
    clock.start();
    PdfPageView view(kFrame, document, kPage);
    view.showPageThumb();
    if (!BenchMain::runUntil([&] { return view.isPageRendered(); }))
        return std::nullopt;
    return double(clock.nsecsElapsed()) / 1e6;
}

// The two take turns: a render hands its page between threads, and whatever else the machine
// does then weighs on both sides alike.
void BM_NewPageTakingTurns(benchmark::State &state)
{
    const PdfFileDocument::Ptr document = PdfFileDocument::withDocumentFilePath(benchLecturePath());
    QPdfDocument pdf;
    pdf.load(benchLecturePath());
    const QSize size = pdf.pagePointSize(kPage - 1).scaled(kFrame.size(), Qt::KeepAspectRatio).toSize();
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    BenchMain::takeTurns(
        state, [&] { return readerNewPageMs(document); }, [&] { return bareRenderHandedBackMs(pdf, pool, size); },
        "a page was not rendered");
    pool.waitForDone();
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

// For reference: the bare render on the main thread, which a reader must not do.
BENCHMARK(BM_BareRender)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(BM_NewPageTakingTurns)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.5);
// A fixed count: each iteration also waits, untimed, for its page to render, so a time-based
// count of such short iterations would run for minutes.
BENCHMARK(BM_ReaderThumbnailShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("new page", "BM_NewPageTakingTurns", 1.2);
BENCH_LIMIT("cached thumbnail, 99th percentile", BenchMain::counterOf("BM_ReaderThumbnailShown", "p99_thumbnail_ms"), 16.0);

int main(int argc, char **argv)
{
    // Both sides hand their page between a render thread and the main thread.
    BenchMain::keepToOneCore();
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchMain::runBenchmarks(argc, argv);
}
