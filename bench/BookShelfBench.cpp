#include "BenchMain.h"
#include "BenchNotes.h"
#include "BenchPictures.h"
#include "BenchWarmUp.h"

#include "DevServer.h"

#include "core/config/AppEnvironment.h"
#include "core/net/AnswerCache.h"
#include "report/data/BookCategoryModel.h"
#include "report/screens/BookRecommendListControllerViewController.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// The book shelf of 50 categories of 30 books each (their covers already in the image loader's
// memory cache) against as many generic measured rows of the lists benchmark, the two taking
// turns in one run: each screenful scrolled top to bottom in sixteen steps, with the event
// loop's turn after it, so that the strips' drawing (covers, shadows) counts.
namespace {

using namespace BenchNotes;

constexpr int kShelfCategories = 50;
constexpr int kShelfBooks = 30;
const QStringList kShelfCovers{QStringLiteral("small.png"), QStringLiteral("tall.png")};

QString coverAddress(DevServer &server, int index)
{
    return server.baseUrl(QStringLiteral("training")).toString() + QStringLiteral("pictures/")
           + kShelfCovers.at(index % kShelfCovers.size());
}

// The development back end in this process, its shelf answering every category at once and
// to anyone.
DevServer &shelfServer()
{
    static DevServer *server = [] {
        DevServer *made = &BenchPictures::server();
        QJsonArray categories;
        for (int c = 0; c < kShelfCategories; ++c) {
            QJsonArray strip;
            for (int b = 0; b < kShelfBooks; ++b)
                strip.append(QJsonObject{{QStringLiteral("book_id"), c * 100 + b},
                                         {QStringLiteral("book_name"), QStringLiteral("好书 第%1类第%2册").arg(c + 1).arg(b + 1)},
                                         {QStringLiteral("book_img"), coverAddress(*made, b)}});
            categories.append(QJsonObject{{QStringLiteral("catalog_code"), QStringLiteral("S%1").arg(c)},
                                          {QStringLiteral("catalog_name"), QStringLiteral("书架分类 %1").arg(c + 1)},
                                          {QStringLiteral("book_list"), strip}});
        }
        made->route(
            QStringLiteral("training"), "GET", QStringLiteral("book/recomd/catalog"),
            [categories](const DevRequest &) { return DevResponse::json(categories); }, false);
        AppEnvironment::setEnvironment(AppEnvironment::Develop);
        AppEnvironment::setDevelopAddress(AppEnvironment::Service::Training, made->baseUrl(QStringLiteral("training")));
        AppEnvironment::resetManagers();
        return made;
    }();
    return *server;
}

// Every cover in the loader's memory, once.
bool shelfWarm()
{
    static const bool warmed = [] {
        QList<QUrl> covers;
        for (int i = 0; i < kShelfCovers.size(); ++i)
            covers.append(QUrl(coverAddress(shelfServer(), i)));
        return BenchPictures::loadIntoMemory(covers);
    }();
    return warmed;
}

struct ShelfStage
{
    Window *window = new Window;
    BookRecommendListControllerViewController *screen = BookRecommendListControllerViewController::loadFromSB();

    ShelfStage() { window->makeKeyAndVisible(); }
    ~ShelfStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TableView *table() { return screen->categoryListTableView(); }
    // The shelf in the window, its first appearance asking for the categories.
    void show()
    {
        AnswerCache::clear();
        ViewController::setRootViewController(window, screen);
        if (!BenchWarmUp::waitFor([this] { return screen->bookCategoryArr() && screen->bookCategoryArr()->size() == kShelfCategories; }))
            qFatal("the shelf did not load");
        window->layoutIfNeeded();
    }
};

// As many generic measured rows of the lists benchmark in a plain list.
QList<KWCellObjectPtr> plainShelfRows()
{
    QList<KWCellObjectPtr> notes;
    for (int i = 0; i < kShelfCategories; ++i)
        notes.append(std::make_shared<BenchNote>(i));
    return notes;
}

struct PlainShelfRows : RowsStage<BenchScreen>
{
    PlainShelfRows()
        : RowsStage(plainShelfRows())
    {
    }
};

// The shelf and the plain rows take turns.
void BookShelfPerScrolledScreenful(benchmark::State &state)
{
    if (!shelfWarm())
        state.SkipWithError("the covers did not load");
    else
        timeScrolledScreenfulsTakingTurns<ShelfStage, PlainShelfRows>(state, true);
}

} // namespace

BENCHMARK(BookShelfPerScrolledScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("per screenful scrolled", "BookShelfPerScrolledScreenful", 1.5);

int main(int argc, char **argv)
{
    // The answer store lives in the documents folder: a fresh one for the run.
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toLocal8Bit());
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
