#include "BenchMain.h"
#include "BenchAlbumPictures.h"
#include "platform/EventLoopChoice.h"
#include "BenchBackEnd.h"
#include "BenchPlainUploads.h"
#include "DevServer.h"
#include "blog/data/UniqueBlogModel.h"
#include "core/config/AppEnvironment.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/HttpManager.h"
#include "core/net/QZHttpManager.h"
#include "core/session/UserModel.h"
#include "course/data/records/CourseModel.h"
#include "course/data/records/UseTaskModel.h"
#include "endpoints/BlogServerStore.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ScenarioServerStore.h"
#include "exam/screens/AddController.h"
#include "exam/screens/ImageAddController.h"
#include "exam/screens/ScenarioListController.h"
#include "platform/ReachabilityMonitor.h"
#include "platform/VXProgressHUD.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

// (1) Nine 4000 × 3000 album photos prepared for the scenario composer's grid (an upload copy
// of at most 204,800 bytes and 640 points a side, and a thumbnail each), against decoding the
// same files with QImageReader, scaling to 640 and one JPEG encode each, per picture on the
// same one background thread, in the same run; a
// 5 ms timer probes the longest stall of the event loop while the grid works. (2) A record
// of nine photos sent by the scenario list while the back end delays every upload answer,
// against the same nine photos encoded and uploaded plainly with Qt: the uploads run together
// when the send takes about as long.
namespace {

constexpr int uploadDelayMs = 300;

using BenchAlbumPictures::albumFiles;
using BenchAlbumPictures::folder;
using BenchAlbumPictures::pictureCount;

void DecodeScaleAndOneEncode(benchmark::State &state)
{
    BenchAlbumPictures::decodeScaleAndOneEncode(state);
}

void ScenarioGridAddsNineAlbumPhotos(benchmark::State &state)
{
    BenchAlbumPictures::gridAddsNineAlbumPictures<ImageAddController>(state);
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

void ScenarioSendOfNinePhotos(benchmark::State &state)
{
    DevServer &server = backEnd();
    ScenarioServerStore &store = ScenarioServerStore::of(server);
    auto course = CourseModel::create();
    course->course_id = 127;
    auto task = UseTaskModel::create();
    task->pass_type = NewTaskModel::Use;
    task->pass_level = 1;
    task->learning_type = 1;
    task->total_learn_num = 1000000;
    ScenarioListController list;
    list.setCourse(course);
    list.setUseTask(task);
    QVariantList images;
    for (int i = 0; i < pictureCount; ++i)
        images << smallPicture(i);
    const QVariantMap add{{AddController::AddContent, QStringLiteral("九张照片")}, {AddController::AddImages, images}};
    const QString key = ScenarioServerStore::keyOf(10001, 127, 1);
    for (auto _ : state) {
        const qsizetype before = store.records.value(key).size();
        VXProgressHUD::resetRecord();
        list.addController(nullptr, add);
        QEventLoop loop;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (store.records.value(key).size() > before)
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

BENCHMARK(DecodeScaleAndOneEncode)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ScenarioGridAddsNineAlbumPhotos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OneUploadAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(NinePlainUploads)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ScenarioSendOfNinePhotos)->Unit(benchmark::kMillisecond)->Iterations(3);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_RATIO("per picture, on one background thread", BenchMain::counterOf("ScenarioGridAddsNineAlbumPhotos", "per_picture_ms"),
            BenchMain::counterOf("DecodeScaleAndOneEncode", "per_picture_ms"), 1.5);
BENCH_LIMIT("longest stall while the grid works", BenchMain::counterOf("ScenarioGridAddsNineAlbumPhotos", "longest_stall_ms"), 16.0);
// The send against the same nine uploads sent plainly, which take two rounds of the answer's
// delay as any client's do (one upload alone, shown beside, takes one).
BENCH_RATIO("send of nine against nine plain uploads", BenchMain::timeOf("ScenarioSendOfNinePhotos"),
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
