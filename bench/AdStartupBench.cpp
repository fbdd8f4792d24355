#include "BenchMain.h"

#include "BenchBackEnd.h"
#include "BenchPictures.h"
#include "DevServer.h"
#include "home/data/AdManager.h"
#include "home/screens/AdController.h"
#include "home/screens/AdView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Window.h"
#include "toolkit/image/ImageLoader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTcpServer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The start-up advertisement from the moment its window is made to its first painted carousel
// frame, with a stored list of ten advertisements whose pictures are in the picture loader's memory
// and the account service refusing connections (so the stored list stands in), against a bare
// window of the same size, made and shown, with one of those pictures in a label, in the same
// run; the two take turns.
namespace {

constexpr int adCount = 10;
constexpr QSize screenSize(375, 667);

// A loopback address where nothing listens: connections are refused at once.
QUrl refusingAccountService()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/account/").arg(port));
}

QList<QUrl> &adPictures()
{
    static QList<QUrl> pictures;
    return pictures;
}

// The back end in this process serves the pictures once; then the account service is aimed
// where nothing answers and the stored list holds ten advertisements with those pictures.
bool warmedUp()
{
    static const bool warm = [] {
        static QTemporaryDir home;
        qputenv("LUMORA_HOME", home.path().toUtf8());
        DevServer &server = BenchPictures::server();
        BenchBackEnd::aimAndLogIn(server);
        const QUrl account = server.baseUrl(QStringLiteral("account"));
        QList<AdModel::Ptr> ads;
        for (int i = 0; i < adCount; ++i) {
            const QString name = i % 2 ? QStringLiteral("startup%1.png").arg(1 + i % 3) : QStringLiteral("banner%1.png").arg(1 + i % 6);
            const QUrl picture = account.resolved(QUrl(QStringLiteral("advertisement/pictures/") + name));
            adPictures().append(picture);
            auto ad = AdModel::create();
            ad->adId = i + 1;
            ad->adImageUrl = picture.toString();
            ad->timeInterval = 3;
            ads.append(ad);
        }
        if (!BenchPictures::loadIntoMemory(adPictures()))
            return false;
        AdManager::dropShared();
        AdManager::shareInstance()->indexAds = ads;
        if (!AdManager::shareInstance()->save())
            return false;
        AppEnvironment::setDevelopAddress(AppEnvironment::Service::Account, refusingAccountService());
        AppEnvironment::resetManagers();
        return true;
    }();
    return warm;
}

bool ready(benchmark::State &state)
{
    if (warmedUp())
        return true;
    state.SkipWithError("the pictures or the stored list did not load");
    return false;
}

// What the application delegate's showAd does, on a window of its own; the screen reads the
// stored list afresh, as at launch. The window is made and shown inside the clock, as the
// peer's is. Milliseconds to the first frame; nothing when the carousel lacks the stored list.
std::optional<double> adFirstFrameMs()
{
    AdManager::dropShared();
    QElapsedTimer clock;
    clock.start();
    auto *window = new Window(QRectF(QPointF(), QSizeF(screenSize)));
    window->makeKeyAndVisible();
    QCoreApplication::processEvents();
    AdController *screen = AdController::loadFromSB();
    ViewController::setRootViewController(window, new NavigationController(screen));
    while (screen->adView()->ads().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QImage frame = window->screenshot();
    benchmark::DoNotOptimize(frame.constBits());
    const double ms = double(clock.nsecsElapsed()) / 1e6;

    const bool shown = screen->adView()->ads().size() == adCount;
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown ? std::optional(ms) : std::nullopt;
}

// The peer: a bare window of the same size, made and shown, with the first picture in a label.
double bareWindowWithPictureMs()
{
    QElapsedTimer clock;
    clock.start();
    auto *window = new QWidget;
    window->resize(screenSize);
    auto *label = new QLabel(window);
    label->setGeometry(QRect(QPoint(), screenSize));
    label->setScaledContents(true);
    label->setPixmap(QPixmap::fromImage(ImageLoader::shared()->cachedImage(adPictures().first())));
    window->show();
    QCoreApplication::processEvents();
    const QImage frame = window->grab().toImage();
    benchmark::DoNotOptimize(frame.constBits());
    const double ms = double(clock.nsecsElapsed()) / 1e6;

    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

void AdBesideBareWindow(benchmark::State &state)
{
    if (!ready(state))
        return;
    BenchMain::takeTurns(state, adFirstFrameMs, [] { return std::optional(bareWindowWithPictureMs()); },
                         "the carousel did not show the stored list");
}

} // namespace

BENCHMARK(AdBesideBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("first carousel frame", "AdBesideBareWindow", 1.5);

int main(int argc, char **argv)
{
    // Both sides' painting spreads large fills and pictures over the painter's helper threads.
    BenchMain::keepToOneCore();
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
