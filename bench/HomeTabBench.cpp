#include "BenchMain.h"
#include "BenchNotes.h"

#include "BenchBackEnd.h"
#include "BenchPictures.h"
#include "DevServer.h"
#include "endpoints/HomeDevData.h"
#include "exam/data/MyTaskModel.h"
#include "home/data/LearningTaskManager.h"
#include "home/screens/MyHomeController.h"
#include "platform/controllers/NavigationController.h"

#include <QApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>

// The home tab filled from a stored arrangement of 200 task rows (learning, exam and training
// rows, every picture already in the picture loader's memory cache) against as many plain
// measured rows of the lists benchmark, the two taking turns in one run: the first layout, and
// each screenful scrolled top to bottom in sixteen steps. The whole opening of the home tab from the stored
// answer is measured beside them.
namespace {

constexpr int taskCount = 200;
constexpr int coverCount = 27;

// The development back end in this process, logged in as "li" with 200 tasks to show; the
// arrangement already answered once, so the home tab shows it from the answer store.
DevServer &backEnd()
{
    static QTemporaryDir home;
    static DevServer *server = [] {
        qputenv("LUMORA_HOME", home.path().toUtf8());
        auto *made = new DevServer(QCoreApplication::instance());
        made->listenOnFreePorts();

        const auto data = HomeDevData::of(*made);
        const QJsonArray samples = data->arrangements.value(HomeDevData::kLi);
        QJsonArray tasks;
        for (int i = 0; i < taskCount; ++i) {
            QJsonObject task = samples.at(i % (samples.size() - 1)).toObject();
            if (task.value(QStringLiteral("type")).toInteger() == 1) {
                task = data->learningTask(HomeDevData::kLi, 101 + i % coverCount, 1 + i % 5, {});
                task.insert(QStringLiteral("read_state"), i % 3);
                task.insert(QStringLiteral("pass_state"), i % 2 ? 1 : 4);
                task.insert(QStringLiteral("total_count"), 5);
                task.insert(QStringLiteral("current_count"), i % 3 * 2);
            }
            task.insert(QStringLiteral("item_id"), QString::number(i + 1));
            tasks.append(task);
        }
        data->arrangements[HomeDevData::kLi] = tasks;

        BenchBackEnd::aimAndLogIn(*made);
        return made;
    }();
    return *server;
}

using BenchBackEnd::waitFor;

// The arrangement in the answer store and every picture of its rows in memory.
bool warmedUp()
{
    static const bool warm = [] {
        // The back end listens, logged in, before anything is asked of it.
        const QUrl training = backEnd().baseUrl(QStringLiteral("training"));
        std::optional<bool> stored;
        LearningTaskManager::shareInstance()->fetchLearnPlan(
            [&](RequestOperation *, const QList<MyTaskModel::Ptr> &rows) { stored = rows.size() == taskCount; },
            [&](RequestOperation *, const ErrorInfoPtr &) { stored = false; });
        waitFor([&] { return stored.has_value(); });
        // The stored pictures are relative to the training service, as the answers resolve them.
        QSet<QUrl> pictures;
        for (const QJsonValue &task : HomeDevData::of(backEnd())->arrangements.value(HomeDevData::kLi))
            pictures.insert(training.resolved(QUrl(task.toObject().value(QStringLiteral("item_img")).toString())));
        return stored.value_or(false) && BenchPictures::loadIntoMemory(pictures.values());
    }();
    return warm;
}

// The home tab on its own stack in a window. As the plain rows are made before the clock
// runs, the home tab has its rows before it is shown (`filled`): its view loaded, the stored
// arrangement read into its table and the electives answered; what is timed is the table laid
// out from them. Unfilled, showing it is its whole opening: the stored arrangement read and
// mapped, the requests sent, the first screenful laid out.
struct HomeStage
{
    Window *window = new Window;
    MyHomeController *home = MyHomeController::loadFromSB();
    NavigationController *stack = new NavigationController(home);
    bool filled;

    explicit HomeStage(bool filledFirst = true)
        : filled(filledFirst)
    {
        window->makeKeyAndVisible();
        if (!filled)
            return;
        home->view();
        waitFor([this] { return home->tableView()->numberOfRows(home->idxOpenCourseSection()) > 1; });
    }
    ~HomeStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TableView *table() { return home->tableView(); }
    void show()
    {
        ViewController::setRootViewController(window, stack);
        if (filled)
            table()->reloadData();
        window->layoutIfNeeded();
    }
};

struct OpeningHomeStage : HomeStage
{
    OpeningHomeStage()
        : HomeStage(false)
    {
    }
};

// As many plain rows in the lists benchmark's screen, in a navigation stack as the home tab is.
struct PlainStage : BenchNotes::RowsStage<BenchNotes::BenchScreen>
{
    PlainStage()
        : RowsStage(BenchNotes::benchNotes().mid(0, taskCount))
    {
    }
    void show()
    {
        ViewController::setRootViewController(window, new NavigationController(screen));
        screen->model()->addObjectsFromArray(rows);
        table()->reloadData();
        window->layoutIfNeeded();
    }
};

// Every measurement first needs the store and the pictures warm.
bool ready(benchmark::State &state)
{
    if (warmedUp())
        return true;
    state.SkipWithError("the arrangement or its pictures did not load");
    return false;
}

// The arrangement's rows under their section's header row, taking turns with the plain rows.
void HomeTabFirstLayout(benchmark::State &state)
{
    if (ready(state))
        BenchNotes::timeFirstLayoutsTakingTurns<HomeStage, PlainStage>(state, true, taskCount + 1, taskCount);
}
// The whole opening from the stored answer, for the record: most of it is the answer read
// into 200 records, which the answer layer does on the main thread.
void HomeTabOpenFromStore(benchmark::State &state)
{
    if (ready(state))
        BenchNotes::timeFirstLayout<OpeningHomeStage>(state, true, taskCount + 1);
}
void HomeTabPerScrolledScreenful(benchmark::State &state)
{
    if (ready(state))
        BenchNotes::timeScrolledScreenfulsTakingTurns<HomeStage, PlainStage>(state, true);
}

} // namespace

BENCHMARK(HomeTabFirstLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(HomeTabOpenFromStore)->Unit(benchmark::kMillisecond);
BENCHMARK(HomeTabPerScrolledScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("first layout", "HomeTabFirstLayout", 1.5);
BENCH_TURNS_RATIO("per screenful scrolled", "HomeTabPerScrolledScreenful", 1.5);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
