#include "BenchMain.h"
#include "core/config/AppConfig.h"
#include "platform/EventLoopChoice.h"
#include "course/data/records/ChapterModel.h"
#include "course/data/records/CourseModel.h"
#include "course/data/records/MemoryTaskModel.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseTaskCurveCell.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/TableView.h"
#include "platform/web/WebEngineSetup.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

// One second of the memory-curve count-down on a course detail showing the memory-curve row
// (the footer and the progress block follow the task's change notice) beside a full reload
// of the same detail's table, the two taking turns in one run. A tick that costs a fraction of a reload shows
// that ticks never reload the table.
namespace {

void settleEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct DetailStage
{
    Window *window = new Window;
    CourseDetailController *detail = CourseDetailController::loadFromSB();
    MemoryTaskModel::Ptr task = MemoryTaskModel::create();

    DetailStage()
    {
        AppConfig::sharedConfig()->setIsReachAble(true);
        auto course = CourseModel::create();
        course->course_id = qint64(109);
        course->course_name = QStringLiteral("记忆曲线示例课");
        course->read_state = CourseModel::kAllReadState;
        task->pass_type = NewTaskModel::Memory;
        task->pass_state = NewTaskModel::InProgress;
        task->learning_type = 1;
        task->total_learn_num = 5;
        task->finish_learn_num = 2;
        task->last_point = 2;
        course->setPass_way(task);
        detail->setCourse(course);
        window->makeKeyAndVisible();
        ViewController::setRootViewController(window, new NavigationController(detail));
        window->layoutIfNeeded();
        // The chapter request made on appearing fails here (no service); let it end, then show
        // the rows as a loaded detail does.
        settleEvents(300);
        detail->loadCourseChapter();
        detail->loadCoursePassway();
        detail->reloadData();
        window->layoutIfNeeded();
        rearm();
    }
    ~DetailStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Far from zero, so that every tick moves both figures.
    void rearm()
    {
        task->to_begin = 1000000000;
        task->to_expire = 2000000000;
    }
    bool showsCurveRow()
    {
        return dynamic_cast<CourseTaskCurveCell *>(detail->tableView()->cellForRow(IndexPath{1, 0})) != nullptr;
    }
};

DetailStage &stage()
{
    static DetailStage *made = new DetailStage;
    return *made;
}

// A tick and a full reload take turns.
void CountDownTick(benchmark::State &state)
{
    DetailStage &detail = stage();
    if (!detail.showsCurveRow()) {
        state.SkipWithError("the memory-curve row is not on screen");
        return;
    }
    BenchMain::takeTurns(
        state, [&] { return BenchMain::msOf([&] { detail.detail->handleCountingDown(); }); },
        [&] {
            return BenchMain::msOf([&] {
                detail.detail->reloadData();
                detail.window->layoutIfNeeded();
            });
        },
        "a tick failed");
}

} // namespace

BENCHMARK(CountDownTick)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("tick against a full reload", "CountDownTick", 0.2);

int main(int argc, char **argv)
{
    EventLoopChoice::prepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    WebEngineSetup::prepareProcess();
    QApplication app(argc, argv);
    return BenchMain::runBenchmarks(argc, argv);
}
