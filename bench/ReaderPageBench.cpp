// Showing a new page in the PDF reader (the page view made, its thumbnail up, the page
// rendered at the size it is shown) against a bare render of that page at the same size, in
// the same run. The thumbnail's time is reported beside it: it must come within a frame.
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

void BM_ReaderNewPage(benchmark::State &state)
{
    const PdfFileDocument::Ptr document = PdfFileDocument::withDocumentFilePath(benchLecturePath());
    double slowestThumbMs = 0;
    for (auto _ : state) {
        // A page never seen: no thumbnail waits in the cache.
        PdfThumbCache::shared()->removeAllObjects();
        QElapsedTimer clock;
        clock.start();
        qint64 thumbAt = -1;
        PdfPageView view(kFrame, document, kPage);
        QObject::connect(&view, &PdfPageView::thumbShown, [&] { thumbAt = clock.nsecsElapsed(); });
        view.showPageThumb();
        while (!view.isPageRendered())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (thumbAt >= 0)
            slowestThumbMs = std::max(slowestThumbMs, double(thumbAt) / 1e6);
    }
    state.counters["slowest_thumbnail_ms"] = slowestThumbMs;
}

} // namespace

BENCHMARK(BM_BareRender)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ReaderNewPage)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
