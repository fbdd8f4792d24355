#include "BenchMain.h"
#include "BenchNotes.h"

#include "training/data/StudentModel.h"
#include "training/data/TrainingDetailModel.h"
#include "training/data/TrainingSignModel.h"
#include "training/screens/TrainingDetailCellObj.h"
#include "training/screens/TrainingDetailContactsCell.h"
#include "training/screens/TrainingDetailDescCell.h"
#include "training/screens/TrainingDetailSignInCell.h"
#include "training/screens/TrainingDetailStudentCell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Reloading a class detail in training with 30 attendance slots, 40 participants and a
// description of 2,000 characters (every row measured on its prototype, the slots' pager
// rebuilt), against as many of the lists benchmark's generic measured rows, in the same run.
namespace {

using namespace BenchNotes;

TrainingDetailModel::Ptr benchClass()
{
    auto model = TrainingDetailModel::create();
    model->training_id = 307;
    model->training_name = QStringLiteral("项目管理实战");
    model->training_status = 5;
    model->assign_type = 1;
    model->is_apply = true;
    model->has_sign_point = true;
    model->apply_count = 40;
    model->student_count = 60;
    model->begin_training_time = QDateTime(QDate(2026, 12, 12), QTime(9, 0));
    model->end_training_time = QDateTime(QDate(2026, 12, 14), QTime(17, 30));
    model->address = QStringLiteral("总部大楼 5 楼培训室");
    model->remark = QStringLiteral("本课程帮助学员掌握项目管理的核心方法，结合案例演练与小组讨论。").repeated(2000 / 30 + 1).left(2000);
    model->principal = QStringLiteral("孙老师");
    model->principal_phone = QStringLiteral("137-0000-1111");
    for (int i = 0; i < 30; ++i) {
        auto slot = TrainingSignModel::create();
        slot->signId = 1000 + i;
        slot->signStatus = i < 12 ? 1 : 0;
        slot->beginSignTime = QDateTime(QDate(2026, 12, 1 + i % 28), QTime(8, 30));
        slot->endSignTime = QDateTime(QDate(2026, 12, 1 + i % 28), QTime(9, 0));
        model->signings.append(slot);
    }
    for (int i = 0; i < 40; ++i) {
        auto student = StudentModel::create();
        student->student_name = QStringLiteral("学员%1").arg(i);
        model->apply_students.append(student);
    }
    return model;
}

QList<KWCellObjectPtr> benchDetailRows(const TrainingDetailModel::Ptr &model)
{
    return {TrainingDetailCellObj::objectWithTrainingDetailSignIn(model),
            TrainingDetailCellObj::objectWithTrainingDetailDesc(model),
            TrainingDetailCellObj::objectWithTrainingDetailContacts(model),
            TrainingDetailCellObj::objectWithTrainingDetailStudent(model)};
}

// A reload of `rows` in a measured list screen: the model refilled, the table reloaded and
// laid out.
template<class RowsMaker>
void timeReload(benchmark::State &state, RowsMaker makeRows)
{
    Window *window = new Window;
    window->makeKeyAndVisible();
    auto *screen = new BenchScreen;
    ViewController::setRootViewController(window, screen);
    TableViewHelper::registerNibForClass<TrainingDetailSignInCell>(screen->tableView());
    TableViewHelper::registerNibForClass<TrainingDetailDescCell>(screen->tableView());
    TableViewHelper::registerNibForClass<TrainingDetailContactsCell>(screen->tableView());
    TableViewHelper::registerNibForClass<TrainingDetailStudentCell>(screen->tableView());
    window->layoutIfNeeded();
    for (auto _ : state) {
        const QList<KWCellObjectPtr> rows = makeRows();
        screen->model()->removeAllSections();
        screen->model()->addObjectsFromArray(rows);
        screen->tableView()->reloadData();
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(screen->tableView()->contentSize());
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TrainingDetailReload(benchmark::State &state)
{
    const TrainingDetailModel::Ptr model = benchClass();
    timeReload(state, [model] { return benchDetailRows(model); });
}

void GenericRowsReload(benchmark::State &state)
{
    timeReload(state, [] {
        QList<KWCellObjectPtr> rows;
        for (int i = 0; i < 4; ++i)
            rows.append(std::make_shared<BenchNote>(i));
        return rows;
    });
}

} // namespace

BENCHMARK(GenericRowsReload)->Unit(benchmark::kMillisecond);
BENCHMARK(TrainingDetailReload)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
