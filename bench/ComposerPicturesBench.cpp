#include "BenchMain.h"
#include "BenchAlbumPictures.h"
#include "platform/EventLoopChoice.h"
#include "BenchBackEnd.h"
#include "BenchPlainUploads.h"
#include "DevServer.h"
#include "blog/data/UniqueBlogModel.h"
#include "blog/screens/ColleagueBlogController.h"
#include "blog/screens/NewBlogController.h"
#include "core/config/AppEnvironment.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/HttpManager.h"
#include "core/net/QZHttpManager.h"
#include "core/session/UserModel.h"
#include "endpoints/BlogServerStore.h"
#include "endpoints/Endpoints.h"
#include "platform/ReachabilityMonitor.h"
#include "platform/VXProgressHUD.h"
#include "toolkit/picker/NewBlogPictureController.h"

#include <QApplication>
#include <QDebug>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

// (1) Nine 4000 × 3000 album pictures added to the composer's grid (each compressed to at
// most 204,800 bytes and 640 points a side, with its thumbnail), against a plain scale to 640
// and one JPEG encode of each, per picture on the same one background thread, in the same
// run; a 5 ms timer probes the longest stall of the
// event loop while the grid works. (2) A post of nine pictures sent while the back end delays
// every upload answer, against the same nine pictures encoded and uploaded plainly with Qt.
namespace {

constexpr int uploadDelayMs = 300;

using BenchAlbumPictures::albumFiles;
using BenchAlbumPictures::folder;
using BenchAlbumPictures::pictureCount;

void PlainScaleAndOneEncode(benchmark::State &state)
{
    BenchAlbumPictures::decodeScaleAndOneEncode(state);
}

void ComposerGridAddsNineAlbumPictures(benchmark::State &state)
{
    BenchAlbumPictures::gridAddsNineAlbumPictures<NewBlogPictureController>(state);
}

// The send: the development back end, logged in as "li", every upload answer delayed.
DevServer &backEnd()
{
    static DevServer *server = [] {
        auto *made = new DevServer(QCoreApplication::instance());
        made->listenOnFreePorts();
        BenchBackEnd::aimAndLogIn(*made);
        Endpoints::blogStore(*made).delays.insert(QStringLiteral("uploadImage"), uploadDelayMs);
        return made;
    }();
    return *server;
}

QImage smallPicture(int i)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(i * 40, 200, 200));
    return image;
}

void OneUploadAlone(benchmark::State &state)
{
    backEnd();
    for (auto _ : state) {
        QEventLoop loop;
        UniqueBlogModel::shareInstance()->uploadBlogImage(
            smallPicture(0), QStringLiteral("0.jpg"), [&](RequestOperation *, const ResponseObject &) { loop.quit(); },
            [&](RequestOperation *, const ErrorInfoPtr &error) {
                state.SkipWithError(error->message.toStdString().c_str());
                loop.quit();
            });
        loop.exec();
    }
}

// The better peer of the send: the same nine pictures, each made a JPEG of the same quality on
// the thread pool and posted at once with a bare network manager to the same upload address.
void NinePlainUploads(benchmark::State &state)
{
    backEnd();
    QList<QImage> pictures;
    for (int i = 0; i < pictureCount; ++i)
        pictures << smallPicture(i);
    BenchPlainUploads::allAtOnceAsPostPictures(state, pictures);
}

void SendOfNinePictures(benchmark::State &state)
{
    DevServer &server = backEnd();
    BlogServerStore &store = Endpoints::blogStore(server);
    ColleagueBlogController timeline;
    QVariantList images;
    for (int i = 0; i < pictureCount; ++i)
        images << smallPicture(i);
    const QVariantMap handOver{{NewBlogDelegate::BlogContent, QStringLiteral("九张图片")},
                               {NewBlogDelegate::BlogReceivers, QVariantList()},
                               {NewBlogDelegate::BlogImages, images}};
    for (auto _ : state) {
        const qsizetype before = store.posts.size();
        VXProgressHUD::resetRecord();
        timeline.sendNewBlog(handOver);
        QEventLoop loop;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (store.posts.size() > before)
                loop.quit();
            if (!VXProgressHUD::lastErrorStatus().isEmpty() || waited.elapsed() > 20000) {
                state.SkipWithError(qPrintable(QStringLiteral("send failed: ") + VXProgressHUD::lastErrorStatus()));
                loop.quit();
            }
        });
        poll.start(1);
        loop.exec();
    }
}

} // namespace

BENCHMARK(PlainScaleAndOneEncode)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ComposerGridAddsNineAlbumPictures)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OneUploadAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(NinePlainUploads)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SendOfNinePictures)->Unit(benchmark::kMillisecond)->Iterations(3);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_RATIO("per picture, on one background thread", BenchMain::counterOf("ComposerGridAddsNineAlbumPictures", "per_picture_ms"),
            BenchMain::counterOf("PlainScaleAndOneEncode", "per_picture_ms"), 1.5);
BENCH_LIMIT("longest stall while the grid works", BenchMain::counterOf("ComposerGridAddsNineAlbumPictures", "longest_stall_ms"), 16.0);
// The send against the same nine uploads sent plainly, which take two rounds of the answer's
// delay as any client's do (one upload alone, shown beside, takes one).
BENCH_RATIO("send of nine against nine plain uploads", BenchMain::timeOf("SendOfNinePictures"),
            BenchMain::timeOf("NinePlainUploads"), 1.2);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    return BenchMain::runBenchmarks(argc, argv);
}
