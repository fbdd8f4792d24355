#include "BenchMain.h"
#include "BenchPlainUploads.h"
#include "BenchBackEnd.h"
#include "BenchHeldTime.h"
#include "platform/EventLoopChoice.h"
#include "DevServer.h"
#include "core/config/AppEnvironment.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/HttpManager.h"
#include "core/net/QZHttpManager.h"
#include "core/session/UserModel.h"
#include "endpoints/Endpoints.h"
#include "endpoints/QAServerStore.h"
#include "platform/ReachabilityMonitor.h"
#include "platform/VXProgressHUD.h"
#include "qa/data/AttachmentManager.h"
#include "qa/data/requests/UploadQAImageReqInfo.h"
#include "qa/screens/LearningCircleController.h"

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <optional>

// Nine pictures asked from the board while the back end delays every upload answer, against
// the same nine pictures encoded and uploaded plainly with Qt, in the same run. A probe measures the longest stall of the event loop
// during the send: the pictures are encoded off the main thread.
namespace {

constexpr int qaPictureCount = 9;
constexpr int qaUploadDelayMs = 300;

// What the board's message box showed last, to tell a finished send.
struct QABenchHud : VXProgressHUD::Backend
{
    QString last;
    void show(const QString &status) override { last = QStringLiteral("busy ") + status; }
    void showSuccessWithStatus(const QString &status) override { last = QStringLiteral("success ") + status; }
    void showErrorWithStatus(const QString &status) override { last = QStringLiteral("error ") + status; }
    void dismiss() override {}
};

std::shared_ptr<QABenchHud> &qaHud()
{
    static std::shared_ptr<QABenchHud> hud = std::make_shared<QABenchHud>();
    return hud;
}

// The development back end on a thread of its own, as it would be on another machine: the
// probe then sees only the client's own stalls. Logged in as "li", every upload delayed.
void qaBackEnd()
{
    static bool ready = [] {
        const QHash<QString, QUrl> addresses = BenchBackEnd::startOnOwnThread<DevServer>(
            [](DevServer &made) { Endpoints::qaStore(made).uploadDelayMs = qaUploadDelayMs; });
        BenchBackEnd::aimAndLogIn(addresses);
        VXProgressHUD::setBackend(qaHud());
        return true;
    }();
    (void)ready;
}

// A picture as the compose grid keeps it: at most 640 on its longer side, with detail that
// makes PNG work.
QImage qaGridPicture(int i)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(i * 40, 180, 200));
    QRandomGenerator random(quint32(i + 1));
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] ^= random.bounded(48);
    }
    return image;
}

void OneQAUploadAlone(benchmark::State &state)
{
    qaBackEnd();
    const QImage image = qaGridPicture(0);
    for (auto _ : state) {
        QEventLoop loop;
        auto upload = AttachmentManager::uploadImage(
            image, [&](RequestOperation *, const AttachmentModel::Ptr &) { loop.quit(); },
            [&](RequestOperation *, const ErrorInfoPtr &error) {
                state.SkipWithError(error->message.toStdString().c_str());
                loop.quit();
            });
        loop.exec();
    }
}

// The better peer of the send: the same nine pictures, each made a PNG on the thread pool and
// posted at once with a bare network manager to the same upload address.
void NinePlainQAUploads(benchmark::State &state)
{
    qaBackEnd();
    QList<QImage> pictures;
    for (int i = 0; i < qaPictureCount; ++i)
        pictures << qaGridPicture(i);
    const auto request = UploadQAImageReqInfo::create();
    BenchPlainUploads::allAtOnce(state, pictures,
                                 {request->httpManager()->URLForPath(request->requestPath()), "PNG", -1,
                                  QStringLiteral("file.png"), QStringLiteral("image/png")});
}

void BoardSendOfNinePictures(benchmark::State &state)
{
    qaBackEnd();
    LearningCircleController board;
    QList<Image> pictures;
    for (int i = 0; i < qaPictureCount; ++i)
        pictures << Image(qaGridPicture(i));
    qint64 longestStallMs = 0;
    for (auto _ : state) {
        qaHud()->last.clear();
        std::optional<BenchHeldTime::StallProbe> stall(std::in_place);
        board.newQAController(nullptr, QStringLiteral("九张图片的问题"), false, pictures, {});
        QEventLoop loop;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (qaHud()->last == QStringLiteral("success 发送成功"))
                loop.quit();
            if (qaHud()->last.startsWith(QStringLiteral("error")) || waited.elapsed() > 20000) {
                state.SkipWithError(qPrintable(QStringLiteral("send failed: ") + qaHud()->last));
                loop.quit();
            }
        });
        poll.start(1);
        loop.exec();
        longestStallMs = std::max(longestStallMs, stall->longestMs());
        stall.reset();
        // The board answers the success on the next turns; let it settle outside the timing.
        state.PauseTiming();
        QEventLoop settle;
        QTimer::singleShot(50, &settle, &QEventLoop::quit);
        settle.exec();
        state.ResumeTiming();
    }
    state.counters["longest_stall_ms"] = double(longestStallMs);
}

} // namespace

BENCHMARK(OneQAUploadAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(NinePlainQAUploads)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BoardSendOfNinePictures)->Unit(benchmark::kMillisecond)->Iterations(3);

// Where this benchmark stands: ours against the peer, and the goal.
// The send against the same nine uploads sent plainly, which take two rounds of the answer's
// delay as any client's do (one upload alone, shown beside, takes one).
BENCH_RATIO("nine pictures against nine plain uploads", BenchMain::timeOf("BoardSendOfNinePictures"),
            BenchMain::timeOf("NinePlainQAUploads"), 1.2);
BENCH_LIMIT("longest stall", BenchMain::counterOf("BoardSendOfNinePictures", "longest_stall_ms"), 16.0, "ms");

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    return BenchMain::runBenchmarks(argc, argv);
}
