#include "BenchMain.h"
#include "platform/AppScoped.h"
#include "platform/EventLoopChoice.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "platform/controllers/ViewController.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "toolkit/photo/VQPhoto.h"
#include "toolkit/photo/VQZoomingScrollView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

// The photo viewer paging through 50 photos of 4000 × 3000, taking turns with decoding one
// such photo alone: a page turn, once its photo is decoded, should cost far less than a
// decode, and the memory should stay at a few decoded photos however many are paged through.
namespace {

constexpr int photoCount = 50;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString photoPath(int index)
{
    return folder().filePath(QStringLiteral("p%1.jpg").arg(index));
}

void writePhotos()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor(30, 90, 160));
    gradient.setColorAt(1, QColor(200, 120, 40));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    image.save(photoPath(0), "JPG", 85);
    for (int i = 1; i < photoCount; ++i)
        QFile::copy(photoPath(0), photoPath(i));
}

// Peak resident memory of the process so far, in MiB.
double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

bool runUntil(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

bool pageShown(VQPhotoBrowser *browser, int index)
{
    VQZoomingScrollView *page = browser->pageDisplayedAtIndex(index);
    return page && !page->photoImageView()->image().isNull();
}

// The peer: one photo decoded alone.
double decodeOnePhotoMs()
{
    QElapsedTimer clock;
    clock.start();
    QImageReader reader(photoPath(0));
    QImage image = reader.read();
    benchmark::DoNotOptimize(image.bits());
    return double(clock.nsecsElapsed()) / 1e6;
}

// The viewer over the 50 photos, turned a page at a time.
class PagingViewer
{
public:
    PagingViewer()
    {
        m_window->makeKeyAndVisible();
        QVariantList inputs;
        for (int i = 0; i < photoCount; ++i)
            inputs.append(QUrl::fromLocalFile(photoPath(i)).toString());
        m_browser = PhotoBrowserController::browserWithPhotos(inputs);
        ViewController::setRootViewController(m_window, m_browser);
        runUntil([&] { return pageShown(m_browser, 0); });
        awaitNextPhoto();
    }
    ~PagingViewer() { delete m_window; }
    PagingViewer(const PagingViewer &) = delete;
    PagingViewer &operator=(const PagingViewer &) = delete;

    // Ours: the next page comes into view and is drawn, its photo already decoded (the viewer
    // loads the neighbours of the page shown ahead of time). Then, untimed, back to the first
    // page after the last, and the next neighbour decoded, as while the user looks at the
    // page; so no decode of the viewer runs in the peer's turn.
    double pageTurnMs()
    {
        QElapsedTimer clock;
        clock.start();
        m_browser->setCurrentPhotoIndex(++m_index);
        Application::shared()->mainWidget()->repaint();
        QCoreApplication::processEvents();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (m_index == photoCount - 1) {
            m_browser->setCurrentPhotoIndex(0);
            m_index = 0;
            runUntil([&] { return pageShown(m_browser, 0); });
        }
        awaitNextPhoto();
        return ms;
    }

    int decodedPhotos() const
    {
        int decoded = 0;
        for (VQPhoto *photo : m_browser->photos())
            decoded += photo->underlyingImage().isNull() ? 0 : 1;
        return decoded;
    }

private:
    void awaitNextPhoto()
    {
        VQPhoto *next = m_browser->photos().value(m_index + 1);
        runUntil([&] { return next && !next->underlyingImage().isNull(); });
    }

    Window *m_window = new Window;
    PhotoBrowserController *m_browser = nullptr;
    int m_index = 0;
};

// A page turn and a decode take turns.
void BM_PageTurn(benchmark::State &state)
{
    PagingViewer viewer;
    BenchMain::takeTurns(
        state, [&] { return std::optional(viewer.pageTurnMs()); }, [] { return std::optional(decodeOnePhotoMs()); },
        "a page was not turned");
    state.counters["decoded_photos"] = viewer.decodedPhotos();
    state.counters["peak_MiB"] = peakMemoryMiB();
}

} // namespace

// Twice through the photos.
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(photoCount * 2);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("page turn against a decode", "BM_PageTurn", 0.25);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    writePhotos();
    return BenchMain::runBenchmarks(argc, argv);
}
