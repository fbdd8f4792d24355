#include "BenchMain.h"

#include "BenchBackEnd.h"
#include "DevServer.h"
#include "endpoints/HomeDevData.h"
#include "home/data/TodoManager.h"
#include "home/screens/TodoController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/foundation/DateFormat.h"

#include <QApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

// The system messages' merge that runs every minute while they are shown, with 300 kept
// to-dos and the last 200 the server sent: each kept to-do's validity, the sort of the 500 by
// release time and the 1,000 rows (a separator under each to-do) rebuilt and laid out.
// Against it, taking turns with it in one run, a bare reload and layout of the same table.
namespace {

constexpr int keptCount = 300;
constexpr int serverCount = 200;
constexpr int rowCount = (keptCount + serverCount) * 2;

// A Wednesday at noon: the kept to-dos are due through their release times of the days
// before, which the server's interleave.
const QDateTime benchNow(QDate(2024, 6, 5), QTime(12, 0));

QString secondText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The development back end in this process, logged in as "li", who has 200 to-dos on the
// server.
DevServer &backEnd()
{
    static QTemporaryDir home;
    static DevServer *server = [] {
        qputenv("LUMORA_HOME", home.path().toUtf8());
        auto *made = new DevServer(QCoreApplication::instance());
        made->listenOnFreePorts();
        QList<QJsonObject> todos;
        for (int i = 0; i < serverCount; ++i) {
            todos.append(QJsonObject{
                {QStringLiteral("title"), QStringLiteral("系统消息%1").arg(i)},
                {QStringLiteral("content"), QStringLiteral("第%1条系统消息的内容，请及时查看并处理").arg(i)},
                {QStringLiteral("response_action"), QStringLiteral("gotoModuleLPActivity")},
                {QStringLiteral("transaction_type"), 2},
                {QStringLiteral("response_params"), QJsonObject{{QStringLiteral("id"), 1000 + i}}},
                {QStringLiteral("release_time"), secondText(benchNow.addSecs(-qint64(i) * 2917))},
            });
        }
        HomeDevData::of(*made)->todos[HomeDevData::kLi] = todos;
        BenchBackEnd::aimAndLogIn(*made);
        DateFormat::setClock([] { return benchNow; });
        return made;
    }();
    return *server;
}

using BenchBackEnd::waitFor;

// 300 kept to-dos, each finished a week or more ago and listed on one of the days before.
void keepTodos()
{
    const auto keeper = TodoManager::shareTodoManager();
    keeper->todoArray.clear();
    for (int i = 0; i < keptCount; ++i) {
        auto todo = TodoModel::create();
        todo->title = QStringLiteral("学习跟踪");
        todo->content = QStringLiteral("第%1周的学习情况").arg(i);
        todo->response_action = i % 2 ? TodoModel::WeeklyAction : TodoModel::SaturdayAction;
        todo->transaction_type = 6;
        todo->fireDate = benchNow.addDays(4);
        todo->finishDate = benchNow.addDays(-14);
        todo->release_time = benchNow.addSecs(-qint64(i) * 1931);
        keeper->todoArray.append(todo);
    }
}

// The system messages shown in a window with their 1,000 rows.
struct TodoStage
{
    Window *window = new Window;
    TodoController *screen = TodoController::loadFromSB();
    bool ready = false;

    TodoStage()
    {
        backEnd();
        keepTodos();
        window->makeKeyAndVisible();
        ViewController::setRootViewController(window, new NavigationController(screen));
        waitFor([this] { return screen->tableView()->numberOfRows(0) == rowCount && screen->arrayTodo().size() == serverCount; });
        window->layoutIfNeeded();
        ready = screen->tableView()->numberOfRows(0) == rowCount;
    }
    ~TodoStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Ours (the merge) and the peer (a bare reload) take turns on the one shown system messages,
// each followed by the layout. One stage serves both: the kept to-dos are the one manager's.
void MinuteMerge(benchmark::State &state)
{
    TodoStage shown;
    if (!shown.ready) {
        state.SkipWithError("the to-dos did not load");
        return;
    }
    TableView *table = shown.screen->tableView();
    const auto timed = [&](const std::function<void()> &step) {
        return BenchMain::msOf([&] {
            step();
            shown.window->layoutIfNeeded();
            benchmark::DoNotOptimize(table->contentSize());
        });
    };
    BenchMain::takeTurns(
        state, [&] { return timed([&] { shown.screen->refreshLocalTodoArray(); }); },
        [&] { return timed([&] { table->reloadData(); }); }, "a merge failed");
    if (table->numberOfRows(0) != rowCount)
        state.SkipWithError("the table lost rows");
}

} // namespace

BENCHMARK(MinuteMerge)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("minute merge", "MinuteMerge", 2.0);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
