#include "BenchMain.h"
#include "BenchNotes.h"

#include "course/data/records/ChapterModel.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "training/data/OpenCourseDetailModel.h"
#include "training/screens/OpenCourseDetailController.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

// An open course's detail with 30 chapters of 10 coursewares each (names of one to three
// lines, every courseware row measured on its prototype), from the detail answer to the first
// layout and then each screenful scrolled in sixteen steps, against a list of as many of the
// lists benchmark's generic measured rows, the two taking turns in one run.
namespace {

using namespace BenchNotes;

constexpr int chapterCount = 30;
constexpr int wareCount = 10;
// The rows of the detail: a header per chapter and its coursewares.
constexpr int detailRows = chapterCount * (wareCount + 1);

OpenCourseDetailModel::Ptr benchCourse()
{
    auto detail = OpenCourseDetailModel::create();
    detail->course_data = OpenCourseDataModel::create();
    detail->course_data->course_id = 601;
    detail->course_data->course_name = QStringLiteral("摄影基础与构图");
    detail->course_data->lecturer_name = QStringLiteral("刘老师");
    detail->course_data->course_type_name = QStringLiteral("通用");
    detail->course_data->course_info = QStringLiteral("本课程从实际工作出发，结合身边的案例讲清楚常见问题。").repeated(8);
    static const QString phrase = QStringLiteral("构图与光线的基本方法");
    for (int c = 0; c < chapterCount; ++c) {
        auto chapter = ChapterModel::create();
        chapter->chapter_name = QStringLiteral("第%1章 拍摄实践").arg(c + 1);
        for (int w = 0; w < wareCount; ++w) {
            auto ware = CourseWareModel::create();
            ware->node_id = QString::number(60000 + c * 100 + w);
            ware->courseware_type = 1 + (c + w) % 5;
            ware->courseware_name = QStringLiteral("第%1节 ").arg(w + 1) + phrase.repeated(1 + (c * 3 + w) % 5);
            chapter->chapter_node_list.append(ware);
        }
        detail->chapter_data.append(chapter);
    }
    return detail;
}

// The detail page in a window. No service runs here: its own request for the detail fails
// first (its message box switched off), then the benchmark's answer is shown.
struct DetailStage
{
    Window *window = new Window;
    OpenCourseDetailController *screen = OpenCourseDetailController::loadFromSB();
    OpenCourseDetailModel::Ptr course = benchCourse();

    DetailStage()
    {
        VXProgressHUD::hudDisable();
        window->makeKeyAndVisible();
        screen->courseId = QStringLiteral("601");
        ViewController::setRootViewController(window, new NavigationController(screen));
        window->layoutIfNeeded();
        QElapsedTimer waited;
        waited.start();
        while (!screen->tableView()->tableFooterView() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ~DetailStage()
    {
        VXProgressHUD::hudEnable();
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TableView *table() { return screen->tableView(); }
    void show()
    {
        screen->showDetail(course);
        window->layoutIfNeeded();
    }
};

// As many generic measured rows in a plain list.
struct PlainStage
{
    Window *window = new Window;
    BenchScreen *screen = new BenchScreen;
    QList<KWCellObjectPtr> notes;

    PlainStage()
    {
        window->makeKeyAndVisible();
        ViewController::setRootViewController(window, screen);
        window->layoutIfNeeded();
        for (int i = 0; i < detailRows; ++i)
            notes.append(std::make_shared<BenchNote>(i));
    }
    ~PlainStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TableView *table() { return screen->tableView(); }
    void show()
    {
        screen->model()->addObjectsFromArray(notes);
        table()->reloadData();
        window->layoutIfNeeded();
    }
};

// The detail and the plain rows take turns: from the answer to the layout passes, and each
// screenful's layout passes.
void OpenCourseDetailFirstLayout(benchmark::State &state)
{
    timeFirstLayoutsTakingTurns<DetailStage, PlainStage>(state, false, detailRows, detailRows);
}
void OpenCourseDetailPerScrolledScreenful(benchmark::State &state)
{
    timeScrolledScreenfulsTakingTurns<DetailStage, PlainStage>(state, false);
}

} // namespace

BENCHMARK(OpenCourseDetailFirstLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(OpenCourseDetailPerScrolledScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("first layout", "OpenCourseDetailFirstLayout", 2.0);
BENCH_TURNS_RATIO("per screenful scrolled", "OpenCourseDetailPerScrolledScreenful", 2.0);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
