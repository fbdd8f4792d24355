#include "BenchHeldTime.h"
#include "BenchMain.h"

#include "platform/AppScoped.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/CollectionView.h"
#include "toolkit/picker/XPAssetsGroupViewController.h"
#include "toolkit/picker/XPAssetsPickerController.h"
#include "toolkit/picker/XPAssetsViewCell.h"
#include "toolkit/picker/XPAssetsViewController.h"
#include "toolkit/picker/XPThumbnailLoader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>

// Folders of camera photos (4000 × 3000 JPEGs), made once per run in temporary folders. How
// long the multi-picker takes from being presented to a grid whose first screenful shows its
// thumbnails, against listing the folder and decoding the first screenful's thumbnails
// straight to their size on as many threads as the picker's loader has, the two taking turns
// in one run. And what a step of scrolling through a camera roll of them costs while their
// thumbnails are still being made.
namespace {

// The first screenful's folder: what opening the picker on a few dozen photos costs.
constexpr int cameraPhotoCount = 60;
// The scrolled one: a camera roll, long enough that scrolling outruns the thumbnails.
constexpr int cameraRollCount = 2000;
// Drawn ones; the others are links to them, which cost the picker the same to show and
// spare the disk thousands of copies.
constexpr int cameraPhotosDrawn = 6;
// A frame at sixty a second.
constexpr std::chrono::microseconds frameInterval(16667);

// A folder of `count` camera photos: the drawn ones, then links to them. A link shares its
// photo's time, so the folder reads as six moments.
QTemporaryDir &cameraFolder(int count = cameraPhotoCount)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir> &folder = folders[count];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        static QStringList drawn;
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
        for (int i = 0; i < count; ++i) {
            const QString path = QDir(folder->path()).filePath(QStringLiteral("DSC_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
            if (drawn.size() < cameraPhotosDrawn) {
                // A gradient with fine noise, so that decoding does a photo's work.
                QImage picture(4000, 3000, QImage::Format_RGB32);
                QPainter painter(&picture);
                QLinearGradient shade(0, 0, 4000, 3000);
                shade.setColorAt(0, QColor::fromHsv((i * 37) % 360, 200, 220));
                shade.setColorAt(1, QColor::fromHsv((i * 91) % 360, 160, 90));
                painter.fillRect(picture.rect(), shade);
                painter.end();
                for (int y = 0; y < picture.height(); y += 3) {
                    auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
                    for (int x = 0; x < picture.width(); ++x)
                        line[x] ^= (x * 7 + y * 13 + i) & 15;
                }
                picture.save(path, "JPG", 90);
                QFile file(path);
                file.open(QIODevice::ReadWrite);
                file.setFileTime(start.addSecs(i * 60), QFileDevice::FileModificationTime);
                drawn << path;
                continue;
            }
            std::error_code failed;
            std::filesystem::create_hard_link(drawn.at(i % cameraPhotosDrawn).toStdString(), path.toStdString(), failed);
            if (failed)
                QFile::copy(drawn.at(i % cameraPhotosDrawn), path);
        }
    }
    ImagePicker::setPhotoLibraryFolder(folder->path());
    return *folder;
}

bool runUntil(const std::function<bool()> &condition, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool firstScreenfulShown(XPAssetsViewController *grid)
{
    const QList<CollectionViewCell *> cells = grid->collectionView()->visibleCells();
    if (cells.isEmpty())
        return false;
    return std::all_of(cells.begin(), cells.end(), [](CollectionViewCell *cell) {
        return !static_cast<XPAssetsViewCell *>(cell)->image().isNull();
    });
}

struct Stage
{
    Window *window = new Window;
    ViewController *home = new ViewController;
    XPAssetsPickerController *picker = nullptr;
    XPAssetsViewController *grid = nullptr;

    Stage()
    {
        window->makeKeyAndVisible();
        ViewController::setRootViewController(window, home);
        window->layoutIfNeeded();
    }
    ~Stage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Presents the picker, waits for the album list and opens the saved photos.
    bool open()
    {
        picker = new XPAssetsPickerController;
        picker->setMaximumNumberOfSelection(9);
        home->presentViewController(picker, false);
        auto *albums = qobject_cast<XPAssetsGroupViewController *>(picker->topViewController());
        albums->view();
        if (!runUntil([albums] { return !albums->isEnumerating(); }) || albums->groups().isEmpty())
            return false;
        grid = new XPAssetsViewController(albums->groups().first());
        picker->pushViewController(grid, false);
        window->layoutIfNeeded();
        return runUntil([this] { return firstScreenfulShown(grid); });
    }
};

// What the first screenful of the camera folder holds: its cells and their thumbnails' size
// in pixels, as the grid shows them.
struct FirstScreenful
{
    int cells = 0;
    int pixels = 0;
};

const FirstScreenful &firstScreenful()
{
    static const FirstScreenful measured = [] {
        cameraFolder();
        resetAppScoped<XPThumbnailLoader>();
        Stage stage;
        FirstScreenful found;
        if (!stage.open())
            return found;
        const QList<CollectionViewCell *> cells = stage.grid->collectionView()->visibleCells();
        found.cells = int(cells.size());
        const QImage thumbnail = static_cast<XPAssetsViewCell *>(cells.first())->image();
        found.pixels = std::max(thumbnail.width(), thumbnail.height());
        return found;
    }();
    return measured;
}

// The peer: the folder listed, and the first screenful's photos decoded straight to their
// thumbnail's size, as many at once as the picker's loader decodes. Milliseconds, or nothing
// when the folder lost files.
std::optional<double> listAndDecodeMs(const FirstScreenful &screenful, QThreadPool &pool)
{
    const QString path = cameraFolder().path();
    QElapsedTimer clock;
    clock.start();
    const QStringList names = QDir(path).entryList(QDir::Files, QDir::Name);
    if (names.size() != cameraPhotoCount)
        return std::nullopt;
    for (int i = 0; i < screenful.cells && i < names.size(); ++i) {
        const QString file = QDir(path).filePath(names.at(i));
        pool.start([file, pixels = screenful.pixels] {
            QImageReader reader(file);
            reader.setScaledSize(reader.size().scaled(QSize(pixels, pixels), Qt::KeepAspectRatioByExpanding));
            const QImage thumbnail = reader.read();
            benchmark::DoNotOptimize(thumbnail.constBits());
        });
    }
    pool.waitForDone();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Ours: from presenting the picker on the camera folder to the grid's first screenful of
// thumbnails, with nothing kept from earlier runs. Milliseconds, or nothing when the grid did
// not show them. Untimed, the stage is made before and let go after, with the loader and what
// it still decodes, so that none of it runs in the peer's turn.
std::optional<double> openGridMs(benchmark::State &state)
{
    auto stage = std::make_unique<Stage>();
    QElapsedTimer clock;
    clock.start();
    const bool shown = stage->open();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (shown) {
        state.counters["cells"] = double(stage->grid->collectionView()->visibleCells().size());
        state.counters["assets"] = double(stage->grid->assets().size());
    }
    stage.reset();
    resetAppScoped<XPThumbnailLoader>();
    return shown ? std::optional(ms) : std::nullopt;
}

// The grid's opening and the peer take turns.
void OpenGridFirstScreenful(benchmark::State &state)
{
    const FirstScreenful &screenful = firstScreenful();
    if (screenful.cells == 0) {
        state.SkipWithError("the grid did not open");
        return;
    }
    cameraFolder();
    resetAppScoped<XPThumbnailLoader>();
    QThreadPool pool;
    pool.setMaxThreadCount(XPThumbnailLoader::shared()->threadCount());
    BenchMain::takeTurns(
        state, [&] { return openGridMs(state); }, [&] { return listAndDecodeMs(screenful, pool); },
        "the grid did not show its thumbnails, or the folder lost files");
}

// One step of scrolling (a quarter screen) a frame through the whole camera roll right after
// it opened, while thumbnails further down are still being made: the step never decodes;
// cells whose thumbnail is not ready yet show blank and fill in when it is. As on a screen,
// a step starts at the next frame, and the main thread sleeps in between: what arrived
// meanwhile (thumbnails made) is handled, and drawn, in the next step. A step's time is the
// time it holds the main thread (see BenchHeldTime.h).
void ScrollStep(benchmark::State &state)
{
    cameraFolder(cameraRollCount);
    resetAppScoped<XPThumbnailLoader>();
    auto stage = std::make_unique<Stage>();
    if (!stage->open()) {
        state.SkipWithError("the grid did not open");
        return;
    }
    CollectionView *grid = stage->grid->collectionView();
    const double end = grid->maximumContentOffset().y();
    const double step = grid->bounds().height() / 4;
    double offset = 0;
    double slowest = 0;
    qint64 blank = 0;
    qint64 shown = 0;
    auto frame = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::this_thread::sleep_until(frame);
        frame += frameInterval;
        const BenchHeldTime::Timer clock;
        offset = offset + step > end ? 0 : offset + step;
        grid->setContentOffset(QPointF(0, offset));
        grid->layoutIfNeeded();
        QCoreApplication::processEvents();
        slowest = std::max(slowest, clock.msHeld());
        for (CollectionViewCell *cell : grid->visibleCells()) {
            ++shown;
            blank += static_cast<XPAssetsViewCell *>(cell)->image().isNull() ? 1 : 0;
        }
    }
    state.counters["slowest step ms"] = slowest;
    state.counters["blank cells %"] = shown ? 100.0 * double(blank) / double(shown) : 0;
    // What is still queued is dropped with the loader, so that the next run starts quiet.
    stage.reset();
    resetAppScoped<XPThumbnailLoader>();
}

} // namespace

BENCHMARK(OpenGridFirstScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
// Some three hundred frames: five seconds of scrolling, half the roll.
BENCHMARK(ScrollStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("first screenful of camera photos", "OpenGridFirstScreenful", 2.0);
BENCH_LIMIT("slowest scroll step", BenchMain::counterOf("ScrollStep", "slowest step ms"), 16.0);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
