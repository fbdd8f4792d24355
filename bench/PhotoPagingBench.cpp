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

// The photo viewer paging through 50 photos of 4000 × 3000, beside decoding one such photo
// alone: a page turn, once its photo is decoded, should cost far less than a decode, and the
// memory should stay at a few decoded photos however many are paged through.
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

void BM_DecodeOnePhoto(benchmark::State &state)
{
    for (auto _ : state) {
        QImageReader reader(photoPath(0));
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["peak_MiB"] = peakMemoryMiB();
}

// One turn: the next page comes into view and is drawn, its photo already decoded (the viewer
// loads the neighbours of the page shown ahead of time).
void BM_PageTurn(benchmark::State &state)
{
    auto *window = new Window;
    window->makeKeyAndVisible();
    QVariantList inputs;
    for (int i = 0; i < photoCount; ++i)
        inputs.append(QUrl::fromLocalFile(photoPath(i)).toString());
    auto *browser = PhotoBrowserController::browserWithPhotos(inputs);
    ViewController::setRootViewController(window, browser);
    runUntil([&] { return pageShown(browser, 0); });

    int index = 0;
    QWidget *main = Application::shared()->mainWidget();
    for (auto _ : state) {
        state.PauseTiming();
        // The neighbour decodes off the main thread while the user looks at the page.
        VQPhoto *next = browser->photos().value(index + 1);
        runUntil([&] { return next && !next->underlyingImage().isNull(); });
        state.ResumeTiming();
        browser->setCurrentPhotoIndex(++index);
        main->repaint();
        QCoreApplication::processEvents();
        if (index == photoCount - 1) {
            state.PauseTiming();
            browser->setCurrentPhotoIndex(0);
            index = 0;
            runUntil([&] { return pageShown(browser, 0); });
            state.ResumeTiming();
        }
    }
    int decoded = 0;
    for (VQPhoto *photo : browser->photos())
        decoded += photo->underlyingImage().isNull() ? 0 : 1;
    state.counters["decoded_photos"] = decoded;
    state.counters["peak_MiB"] = peakMemoryMiB();
    delete window;
}

} // namespace

BENCHMARK(BM_DecodeOnePhoto)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMillisecond)->Iterations(photoCount * 2);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_RATIO("page turn against a decode", BenchMain::timeOf("BM_PageTurn"), BenchMain::timeOf("BM_DecodeOnePhoto"), 0.25);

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
