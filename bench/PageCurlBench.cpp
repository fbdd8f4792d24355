#include "BenchMain.h"
// A page-curl turn drawn frame by frame at 375 × 667: thirty frames from a flat page to one
// turned over, each drawn into a picture of the view's size. The slowest frame is reported
// beside the mean; a frame must fit in 16 ms of held time (see BenchHeldTime.h).
#include "BenchHeldTime.h"
#include "BenchLecture.h"
#include "platform/EventLoopChoice.h"
#include "platform/pdf/PdfFileDocument.h"
#include "player/data/BrellanPages.h"
#include "player/screens/BrellanView.h"
#include "player/screens/BrellanViewDataSource.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFrames = 30;

class LecturePages final : public BrellanViewDataSource
{
public:
    explicit LecturePages(const QString &path) : m_document(PdfFileDocument::withDocumentFilePath(path)) {}
    unsigned numberOfPagesInBrellanView(BrellanView *) override { return unsigned(m_document->pageCount()); }
    void renderPageAtIndex(unsigned index, QPainter &painter, const QRectF &clip) override
    {
        const QSizeF points = m_document->pagePointSize(int(index) + 1);
        const QRectF target = BrellanPages::aspectFit(QRectF(QPointF(), points), clip).mapRect(QRectF(QPointF(), points));
        painter.fillRect(clip, Qt::white);
        painter.drawImage(target, m_document->renderPage(int(index) + 1, target.size().toSize()));
    }
    void renderTiledPageAtIndex(unsigned, BrellanTiledLayer *, QPainter &, const QRectF &, double) override {}

private:
    PdfFileDocument::Ptr m_document;
};

void BM_PageCurlFrame(benchmark::State &state)
{
    LecturePages pages(benchLecturePath());
    BrellanView view(QRectF(0, 0, 375, 667));
    view.setDataSource(&pages);
    view.layoutSubviews();
    view.reloadData();
    QImage frame(375, 667, QImage::Format_ARGB32_Premultiplied);
    // A page is on the screen before a finger turns it: its first drawing (the document's
    // first page made into a picture, the renderer's code read in from the disk) is the page
    // appearing, drawn here once untimed, and not a frame of the turn.
    {
        view.setLeafEdge(1.0);
        QPainter painter(&frame);
        view.render(&painter);
    }
    double slowestMs = 0;
    for (auto _ : state) {
        for (int i = 0; i <= kFrames; ++i) {
            const BenchHeldTime::Timer clock;
            view.setLeafEdge(1.0 - double(i) / kFrames);
            QPainter painter(&frame);
            view.render(&painter);
            painter.end();
            slowestMs = std::max(slowestMs, clock.msHeld());
        }
    }
    state.SetItemsProcessed(state.iterations() * (kFrames + 1));
    state.counters["slowest_frame_ms"] = slowestMs;
}

} // namespace

BENCHMARK(BM_PageCurlFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_LIMIT("slowest frame", BenchMain::counterOf("BM_PageCurlFrame", "slowest_frame_ms"), 16.0, "ms");

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchMain::runBenchmarks(argc, argv);
}
