#include "BenchMain.h"
#include "BenchNotes.h"

#include "blog/screens/DepartmentCell.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "report/data/DepartmentTreeModel.h"
#include "report/data/StaffLoginModel.h"
#include "report/screens/DepartmentItemTree.h"
#include "report/screens/RecentLoginTimeController.h"
#include "report/screens/StaffLoginCell.h"
#include "report/screens/StaffLoginCellModel.h"
#include "toolkit/tree/TZTreeNodeCollectionController.h"
#include "toolkit/tree/TZTreeView.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <optional>

// Opening a department of 500 staff in a tree of 2,000 departments on the latest-login
// screen (its sub-departments come in, then the staff with the fade), beside bare reloadData
// calls of a table showing the same rows, the two taking turns in one run: the rows the tap
// shows, then the rows once the staff are in.
//
// Both sides run on a clock the benchmark moves: between two timed openings (outside the
// clock of the benchmark) it moves a second on, so that the fades, the turning arrows and the
// tree's later reload of the block have run out, as they have before a user taps again. On
// the real clock a timed loop starts hundreds of openings within one fade, and every new
// animation then walks all those still running: a cost no user meets.
namespace {

// Long enough for every animation and delayed call the screen starts.
constexpr double settleSeconds = 1.0;

constexpr int departmentCount = 2000;
constexpr int topLevelCount = 40;
constexpr int staffCount = 500;

DepartmentTreeModel::Ptr benchTree()
{
    auto root = DepartmentTreeModel::create();
    root->departmentId = 1;
    root->departmentName = QStringLiteral("华信集团");
    int made = 1;
    for (int i = 0; i < topLevelCount; ++i, ++made) {
        auto top = DepartmentTreeModel::create();
        top->departmentId = 100 + i;
        top->departmentName = QStringLiteral("事业部%1").arg(i + 1);
        root->subDepartments.append(top);
    }
    for (int i = 0; made < departmentCount; ++i, ++made) {
        auto sub = DepartmentTreeModel::create();
        sub->departmentId = 10000 + i;
        sub->departmentName = QStringLiteral("小组%1").arg(i + 1);
        root->subDepartments.at(i % topLevelCount)->subDepartments.append(sub);
    }
    return root;
}

QList<StaffLoginModel::Ptr> benchStaff()
{
    QList<StaffLoginModel::Ptr> staffs;
    for (int i = 0; i < staffCount; ++i) {
        auto staff = StaffLoginModel::create();
        staff->staff_id = 5000 + i;
        staff->staff_name = QStringLiteral("员工%1").arg(i + 1);
        staff->position_name = QStringLiteral("P%1").arg(i % 5 + 1);
        if (i % 3)
            staff->latest_login_time = QDateTime(QDate(2016, 3, 3), QTime(14, 5));
        staffs.append(staff);
    }
    return staffs;
}

// The latest-login screen over a tree at hand instead of the server's.
class BenchLoginTree final : public RecentLoginTimeController
{
public:
    DepartmentTreeModel::Ptr tree = benchTree();

    void loadData() override { setData({DepartmentItemTree::departmentItem(tree)}); }
};

struct TreeStage
{
    Window *window = new Window;
    BenchLoginTree *screen = new BenchLoginTree;
    QList<StaffLoginModel::Ptr> staffs = benchStaff();
    TZItem department;

    TreeStage()
    {
        window->makeKeyAndVisible();
        ViewController::setRootViewController(window, screen);
        window->layoutIfNeeded();
        TZTreeView *tree = screen->treeView();
        tree->expandRowForItem(screen->data().first(), TZTreeViewRowAnimation::None);
        department = screen->data().first()->children()->first();
        window->layoutIfNeeded();
    }
    ~TreeStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QList<TZItem> staffItems() const
    {
        QList<TZItem> items;
        items.reserve(staffs.size());
        for (const StaffLoginModel::Ptr &staff : staffs) {
            TZItem item = TZDataObject::dataObjectWithName(staff->staff_name, std::nullopt);
            item->setData(staff);
            items.append(item);
        }
        return items;
    }

    // What a tap does: the department's sub-departments come in.
    void tap()
    {
        TZTreeView *tree = screen->treeView();
        tree->expandRowForItem(department);
        tree->tableView()->layoutIfNeeded();
    }

    // What the staff answer does to the open department: its staff come in above them.
    void staffArrive(const QList<TZItem> &items)
    {
        TZTreeView *tree = screen->treeView();
        DepartmentItemTree::showStaff(tree, std::static_pointer_cast<DepartmentObj>(department), items);
        tree->tableView()->layoutIfNeeded();
    }

    void open(const QList<TZItem> &items)
    {
        tap();
        staffArrive(items);
    }

    // The user waits for the fades and the block's reload before closing the department.
    void close(ScopedManualClock &clock)
    {
        clock.advance(settleSeconds);
        TZTreeView *tree = screen->treeView();
        tree->collapseRowForItem(department, TZTreeViewRowAnimation::None);
        DepartmentItemTree::showStaff(tree, std::static_pointer_cast<DepartmentObj>(department), {});
        QCoreApplication::processEvents();
        tree->tableView()->layoutIfNeeded();
        clock.advance(settleSeconds);
    }
};

// Ours: the tap and the staff answer together, or the staff answer alone (`answerOnly`: the
// rows the fade brings in, the tap's sub-departments already shown). Milliseconds; then,
// untimed, the department closed once everything has run out.
double openDepartmentMs(TreeStage &stage, ScopedManualClock &clock, bool answerOnly)
{
    const QList<TZItem> items = stage.staffItems();
    if (answerOnly)
        stage.tap();
    const std::optional<double> ms = BenchMain::msOf([&] {
        if (answerOnly)
            stage.staffArrive(items);
        else
            stage.open(items);
    });
    stage.close(clock);
    return *ms;
}

// The same rows in a table of its own: department rows, then the staff.
class SameRowsTable final : public QObject, public TableViewDataSource, public TableViewDelegate
{
public:
    QList<StaffLoginModel::Ptr> staffs = benchStaff();
    int departmentsAbove = 1 + 1;
    int departmentsBelow = 0;
    // Before the staff answer only the department's sub-departments are shown under it.
    bool staffShown = true;

    int shownStaff() const { return staffShown ? int(staffs.size()) : 0; }
    int numberOfRows(TableView *, int) override
    {
        return departmentsAbove + shownStaff() + departmentsBelow;
    }
    TableViewCell *cellForRow(TableView *table, const IndexPath &indexPath) override
    {
        const int staffIndex = indexPath.row - departmentsAbove;
        if (staffIndex < 0 || staffIndex >= shownStaff()) {
            auto *cell = static_cast<DepartmentCell *>(table->dequeueReusableCell(QStringLiteral("DepartmentCell"), indexPath));
            cell->lblDepartmentName()->setText(QStringLiteral("事业部"));
            return cell;
        }
        auto *cell = static_cast<StaffLoginCell *>(table->dequeueReusableCell(QStringLiteral("StaffLoginCell"), indexPath));
        cell->setLoginCellModel(std::make_shared<StaffLoginCellModel>(*staffs.at(staffIndex)));
        return cell;
    }
    std::optional<double> heightForRow(TableView *, const IndexPath &indexPath) override
    {
        const int staffIndex = indexPath.row - departmentsAbove;
        return staffIndex < 0 || staffIndex >= shownStaff() ? DepartmentCell::rowHeight() : StaffLoginCell::heightForData();
    }
};

// The same rows in a bare table, in a window of its own.
struct BareStage
{
    Window window;
    ViewController *screen = new ViewController;
    TableView *table = nullptr;
    SameRowsTable rows;

    explicit BareStage(int shownRows)
    {
        window.makeKeyAndVisible();
        ViewController::setRootViewController(&window, screen);
        table = new TableView(screen->view()->bounds());
        table->setSeparatorStyle(TableView::SeparatorStyle::None);
        table->registerNib([] { return new DepartmentCell; }, QStringLiteral("DepartmentCell"));
        table->registerNib([] { return new StaffLoginCell; }, QStringLiteral("StaffLoginCell"));
        rows.departmentsBelow = shownRows - rows.departmentsAbove - staffCount;
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        screen->view()->addSubview(table);
        window.layoutIfNeeded();
    }
    ~BareStage()
    {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }

    // The peer: the rows once the staff are in, reloaded; `afterTheTap`, the rows the tap
    // shows reloaded first. Milliseconds; then, untimed, the department cells' arrows, which
    // turn as they are shown, run out as on our side, and their last events are handled, so
    // that none is left running when our side starts its own.
    double reloadMs(ScopedManualClock &clock, bool afterTheTap)
    {
        const std::optional<double> ms = BenchMain::msOf([&] {
            if (afterTheTap) {
                rows.staffShown = false;
                table->reloadData();
                table->layoutIfNeeded();
                rows.staffShown = true;
            }
            table->reloadData();
            table->layoutIfNeeded();
        });
        clock.advance(settleSeconds);
        QCoreApplication::processEvents();
        return *ms;
    }
};

// Argument 0: the tap and the staff answer together, beside the rows the tap shows then those
// once the staff are in; 1: the staff answer alone, beside the rows once the staff are in. The
// two take turns, on one clock, each shown alone in its turn.
void OpenDepartmentOf500Staff(benchmark::State &state)
{
    const bool answerOnly = state.range(0) != 0;
    ScopedManualClock clock;
    TreeStage stage;
    // The bare table shows as many rows as the open department does.
    stage.open(stage.staffItems());
    const int shownRows = int(stage.screen->treeView()->numberOfRows());
    stage.close(clock);
    BareStage bare(shownRows);
    BenchMain::takeTurns(
        state,
        [&] {
            BenchNotes::showForTurn(stage.window, &bare.window);
            return std::optional(openDepartmentMs(stage, clock, answerOnly));
        },
        [&] {
            BenchNotes::showForTurn(&bare.window, stage.window);
            return std::optional(bare.reloadMs(clock, !answerOnly));
        },
        "a department did not open");
    state.counters["rows"] = double(bare.table->numberOfRows(0));
}

} // namespace

BENCHMARK(OpenDepartmentOf500Staff)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("tap and staff answer", "OpenDepartmentOf500Staff/0", 2.0);
BENCH_TURNS_RATIO("staff answer alone", "OpenDepartmentOf500Staff/1", 2.0);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
