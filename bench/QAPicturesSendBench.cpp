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
// the same nine pictures encoded and uploaded plainly with Qt, taking turns in the same run. A
// probe measures the longest stall of the event loop during the send: the pictures are encoded
// off the main thread.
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

// One send of the nine pictures from the board, until its message box tells the success: its
// milliseconds, or nothing when the send failed. The longest stall of the event loop during the
// send is kept in `longestStallMs`.
std::optional<double> boardSendOnce(LearningCircleController &board, const QList<Image> &pictures,
                                    qint64 &longestStallMs, QString &failure)
{
    qaHud()->last.clear();
    QElapsedTimer sending;
    sending.start();
    std::optional<BenchHeldTime::StallProbe> stall(std::in_place);
    board.newQAController(nullptr, QStringLiteral("九张图片的问题"), false, pictures, {});
    QEventLoop loop;
    QTimer poll;
    bool sent = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (qaHud()->last == QStringLiteral("success 发送成功")) {
            sent = true;
            loop.quit();
        }
        if (qaHud()->last.startsWith(QStringLiteral("error")) || sending.elapsed() > 20000) {
            failure = QStringLiteral("send failed: ") + qaHud()->last;
            loop.quit();
        }
    });
    poll.start(1);
    loop.exec();
    const double ms = double(sending.nsecsElapsed()) / 1e6;
    longestStallMs = std::max(longestStallMs, stall->longestMs());
    stall.reset();
    // The board answers the success on the next turns; let it settle outside the timing.
    QEventLoop settle;
    QTimer::singleShot(50, &settle, &QEventLoop::quit);
    settle.exec();
    return sent ? std::optional<double>(ms) : std::nullopt;
}

// The board's send and the nine plain uploads taking turns: the load of a shared machine moves
// from one second to the next, and each side's runs in a block of their own read it unalike.
void BoardSendTakingTurns(benchmark::State &state)
{
    qaBackEnd();
    LearningCircleController board;
    QList<QImage> plainSide;
    QList<Image> boardSide;
    for (int i = 0; i < qaPictureCount; ++i) {
        plainSide << qaGridPicture(i);
        boardSide << Image(plainSide.last());
    }
    const auto request = UploadQAImageReqInfo::create();
    const BenchPlainUploads::Upload upload{request->httpManager()->URLForPath(request->requestPath()), "PNG", -1,
                                           QStringLiteral("file.png"), QStringLiteral("image/png")};
    QNetworkAccessManager network;
    qint64 longestStallMs = 0;
    QString failure;
    BenchMain::takeTurns(
        state, [&] { return boardSendOnce(board, boardSide, longestStallMs, failure); },
        // The better peer: the same nine pictures, each made a PNG on the thread pool and posted
        // at once with a bare network manager to the same upload address.
        [&]() -> std::optional<double> {
            bool sent = false;
            const double ms = *BenchMain::msOf([&] { sent = BenchPlainUploads::sendOnce(network, plainSide, upload); });
            return sent ? std::optional<double>(ms) : std::nullopt;
        },
        "a send failed");
    state.counters["longest_stall_ms"] = double(longestStallMs);
    if (!failure.isEmpty())
        qWarning() << failure;
}

} // namespace

BENCHMARK(OneQAUploadAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BoardSendTakingTurns)->Unit(benchmark::kMillisecond)->Iterations(5);

// Where this benchmark stands: ours against the peer, and the goal.
// The send against the same nine uploads sent plainly, which take two rounds of the answer's
// delay as any client's do (one upload alone, shown beside, takes one).
BENCH_TURNS_RATIO("nine pictures against nine plain uploads", "BoardSendTakingTurns", 1.2);
BENCH_LIMIT("longest stall", BenchMain::counterOf("BoardSendTakingTurns", "longest_stall_ms"), 16.0, "ms");

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    return BenchMain::runBenchmarks(argc, argv);
}
