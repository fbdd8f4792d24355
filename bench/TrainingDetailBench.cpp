#include "BenchMain.h"
#include "BenchNotes.h"
#include "BenchPlainRows.h"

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

#include <functional>
#include <optional>

// Reloading a class detail in training with 30 attendance slots, 40 participants and a
// description of 2,000 characters (every row measured on its prototype, the slots' pager
// rebuilt), against plain measured rows showing the same content (the 30 slots on a paging
// strip, the description, the contacts, the 40 participants with their pictures), the two
// taking turns in one run.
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

// A measured list screen in a window of its own, reloaded with the rows `makeRows` gives.
class ReloadStage
{
public:
    explicit ReloadStage(std::function<QList<KWCellObjectPtr>()> makeRows)
        : m_makeRows(std::move(makeRows))
    {
        m_window->makeKeyAndVisible();
        ViewController::setRootViewController(m_window, m_screen);
        TableViewHelper::registerNibForClass<TrainingDetailSignInCell>(m_screen->tableView());
        TableViewHelper::registerNibForClass<TrainingDetailDescCell>(m_screen->tableView());
        TableViewHelper::registerNibForClass<TrainingDetailContactsCell>(m_screen->tableView());
        TableViewHelper::registerNibForClass<TrainingDetailStudentCell>(m_screen->tableView());
        TableViewHelper::registerNibForClass<BenchPlainRows::PlainRowCell>(m_screen->tableView());
        m_window->layoutIfNeeded();
    }
    ~ReloadStage()
    {
        delete m_window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ReloadStage(const ReloadStage &) = delete;
    ReloadStage &operator=(const ReloadStage &) = delete;

    Window *window() const { return m_window; }

    // One reload timed: the rows made, the model refilled, the table reloaded and laid out.
    // Then, untimed, the cells let go.
    std::optional<double> reloadMs()
    {
        const std::optional<double> ms = BenchMain::msOf([this] {
            const QList<KWCellObjectPtr> rows = m_makeRows();
            m_screen->model()->removeAllSections();
            m_screen->model()->addObjectsFromArray(rows);
            m_screen->tableView()->reloadData();
            m_window->layoutIfNeeded();
            benchmark::DoNotOptimize(m_screen->tableView()->contentSize());
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ms;
    }

private:
    std::function<QList<KWCellObjectPtr>()> m_makeRows;
    Window *m_window = new Window;
    BenchScreen *m_screen = new BenchScreen;
};

// The same four rows, each a plain measured row with the same texts and items.
QList<KWCellObjectPtr> plainDetailRows(const TrainingDetailModel::Ptr &model)
{
    using BenchPlainRows::PlainRow;
    auto signIns = std::make_shared<PlainRow>();
    signIns->title = QStringLiteral("签到");
    signIns->itemLayout = PlainRow::Items::Pages;
    signIns->itemHeight = 120;
    for (const auto &slot : model->signings) {
        signIns->items << QStringLiteral("%1 - %2 %3")
                            .arg(slot->beginSignTime.toString(QStringLiteral("MM-dd hh:mm")),
                                 slot->endSignTime.toString(QStringLiteral("hh:mm")),
                                 slot->signStatus == 1 ? QStringLiteral("已签到") : QStringLiteral("签到"));
    }
    auto description = std::make_shared<PlainRow>();
    description->title = model->training_name;
    description->text = model->remark;
    auto contacts = std::make_shared<PlainRow>();
    contacts->title = QStringLiteral("联系人");
    contacts->text = model->principal + QLatin1Char(' ') + model->principal_phone + QLatin1Char('\n') + model->address;
    auto students = std::make_shared<PlainRow>();
    students->title = QStringLiteral("已报名 (%1)").arg(model->apply_count);
    students->itemPictures = true;
    for (const auto &student : model->apply_students)
        students->items << student->student_name;
    return {signIns, description, contacts, students};
}

// Ours and the plain rows take turns, each shown alone in its turn.
void TrainingDetailReload(benchmark::State &state)
{
    const TrainingDetailModel::Ptr model = benchClass();
    ReloadStage ours([model] { return benchDetailRows(model); });
    ReloadStage peer([model] { return plainDetailRows(model); });
    BenchMain::takeTurns(
        state,
        [&] {
            showForTurn(ours.window(), peer.window());
            return ours.reloadMs();
        },
        [&] {
            showForTurn(peer.window(), ours.window());
            return peer.reloadMs();
        },
        "a reload failed");
}

} // namespace

BENCHMARK(TrainingDetailReload)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("class detail reload", "TrainingDetailReload", 3.0);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
