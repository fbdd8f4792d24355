#include "BenchMain.h"
#include "BenchNotes.h"
#include "BenchPictures.h"
#include "BenchWarmUp.h"

#include "DevServer.h"

#include "core/config/AppEnvironment.h"
#include "core/net/AnswerCache.h"
#include "mine/data/GoodsManager.h"
#include "mine/screens/StoreController.h"
#include "toolkit/image/ImageLoader.h"

#include <QApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

// The coin store with 1,000 goods (their pictures already in the image loader's memory
// cache) against the lists benchmark's 1,000 plain measured rows, the two taking turns in one
// run: the first layout, and each screenful scrolled in sixteen steps. As the plain rows are made before the
// clock runs, the store's screen has its goods in its manager before it is shown: what is
// timed is the list laid out from them, not the answer read and mapped.
namespace {

using namespace BenchNotes;

constexpr int kPictures = 8;

// The development back end in this process; its goods list answers all 1,000 goods at once
// and to anyone.
DevServer &storeServer()
{
    static DevServer *server = [] {
        auto *made = new DevServer(QCoreApplication::instance());
        made->listenOnFreePorts();
        const QString pictures = made->baseUrl(QStringLiteral("account")).toString() + QStringLiteral("mall/pictures/goods%1.png");
        QJsonArray goods;
        for (int i = 0; i < rowCount; ++i)
            goods.append(QJsonObject{{QStringLiteral("id"), 10001 + i},
                                     {QStringLiteral("product_id"), 50001 + i},
                                     {QStringLiteral("product_name"), QStringLiteral("福利商品 第%1号").arg(i + 1)},
                                     {QStringLiteral("product_img_url"), pictures.arg(i % kPictures)},
                                     {QStringLiteral("cost_fee"), 10 + (i % 50) * 1.5},
                                     {QStringLiteral("cost_fee_object"), QStringLiteral("金币")},
                                     {QStringLiteral("is_num_limit"), i % 3 == 0}});
        made->route(
            QStringLiteral("account"), "GET", QStringLiteral("mall/listExchangeableProducts"),
            [goods](const DevRequest &) { return DevResponse::json(goods); }, false);
        AppEnvironment::setEnvironment(AppEnvironment::Develop);
        AppEnvironment::setDevelopAddress(AppEnvironment::Service::Account, made->baseUrl(QStringLiteral("account")));
        AppEnvironment::resetManagers();
        return made;
    }();
    return *server;
}

// Every picture in the loader's memory, once.
bool warmStore()
{
    storeServer();
    QList<QUrl> pictures;
    for (int i = 0; i < kPictures; ++i)
        pictures.append(QUrl(storeServer().baseUrl(QStringLiteral("account")).toString()
                             + QStringLiteral("mall/pictures/goods%1.png").arg(i)));
    return BenchPictures::loadIntoMemory(pictures);
}

bool storeWarm()
{
    static const bool warmed = warmStore();
    return warmed;
}

struct StoreStage
{
    Window *window = new Window;
    StoreController *screen = StoreController::loadFromSB();

    // The screen loads and gets its goods from the network (nothing stored, so the answer
    // that fills the list is the request's last word and nothing arrives while timed).
    StoreStage()
    {
        window->makeKeyAndVisible();
        AnswerCache::clear();
        screen->view();
        if (!BenchWarmUp::waitFor([this] { return screen->goodsMgr()->goodsArray().size() == rowCount; }))
            qFatal("the goods did not load");
    }
    ~StoreStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TableView *table() { return screen->contentTableView(); }
    // The screen in the window with its goods, laid out.
    void show()
    {
        ViewController::setRootViewController(window, screen);
        table()->reloadData();
        window->layoutIfNeeded();
    }
};

// The store and the plain rows take turns, each with the event loop's turn after its layout
// passes.
void StoreRowsFirstLayout(benchmark::State &state)
{
    if (!storeWarm())
        state.SkipWithError("the goods did not load");
    else
        timeFirstLayoutsTakingTurns<StoreStage, Stage>(state, true);
}

void StoreRowsPerScrolledScreenful(benchmark::State &state)
{
    if (!storeWarm())
        state.SkipWithError("the goods did not load");
    else
        timeScrolledScreenfulsTakingTurns<StoreStage, Stage>(state, true);
}

} // namespace

BENCHMARK(StoreRowsFirstLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(StoreRowsPerScrolledScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("first layout", "StoreRowsFirstLayout", 1.5);
BENCH_TURNS_RATIO("per screenful scrolled", "StoreRowsPerScrolledScreenful", 1.5);

int main(int argc, char **argv)
{
    // The answer store lives in the documents folder: a fresh one for the run.
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toLocal8Bit());
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
