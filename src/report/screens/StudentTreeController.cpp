/*
 * Feeds a tree view with department items and fills in staff only when a department is opened.
 * loadData makes the root item from each delivered tree; selecting a closed department closes its
 * open siblings and, if its model has no staff yet, fetches them and inserts them as student
 * items. Each item carries its model in data(), which the cell and selection methods cast back to
 * learn what the row stands for. Selecting a student pushes the report for that employee.
 */
#include "report/screens/StudentTreeController.h"

#include "blog/screens/DepartmentCell.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Label.h"
#include "report/data/ReportManager.h"
#include "report/screens/DepartmentItemTree.h"
#include "report/screens/MyLearningReportController.h"
#include "report/screens/StudentCell.h"
#include "report/screens/StudentCellModel.h"
#include "report/screens/StudentObj.h"
#include "toolkit/tree/TZTreeView.h"

#include <QPointer>

namespace {

const QString studentTreeDepartmentCell = QStringLiteral("DepartmentCell");
const QString studentTreeStudentCell = QStringLiteral("StudentCell");

} // namespace

StudentTreeController::StudentTreeController(QObject *parent)
    : TZViewController(parent)
{
}

StudentTreeController::~StudentTreeController() = default;

void StudentTreeController::loadData()
{
    // The answer can come after the screen is gone; the QPointer is then null and the delivery is
    // dropped.
    QPointer<StudentTreeController> self(this);
    // Each delivery (a stored tree, then a differing one) rebuilds the rows, all closed.
    ReportManager::shareReport()->fetchDepartmentTree(
        [self](RequestOperation *, const DepartmentTreeModel::Ptr &tree) {
            if (!self)
                return;
            self->setData({DepartmentItemTree::departmentItem(tree)});
            if (self->treeView())
                self->treeView()->reloadData();
        },
        nullptr);
}

void StudentTreeController::registCell()
{
    treeView()->setSeparatorStyle(TZTreeViewCellSeparatorStyle::None);
    treeView()->registerNib([] { return new DepartmentCell; }, studentTreeDepartmentCell);
    treeView()->registerNib([] { return new StudentCell; }, studentTreeStudentCell);
}

TableViewCell *StudentTreeController::cellForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    // The item's class decides the cell: DepartmentObj gets a department cell, anything else a
    // student cell. heightForRowForItem makes the same test, and the two must agree or rows get
    // the wrong height.
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item)) {
        auto *cell = static_cast<DepartmentCell *>(tree->dequeueReusableCellWithIdentifier(studentTreeDepartmentCell));
        cell->showDepartment(department);
        return cell;
    }
    auto *cell = static_cast<StudentCell *>(tree->dequeueReusableCellWithIdentifier(studentTreeStudentCell));
    if (const auto staff = std::dynamic_pointer_cast<StaffLoginModel>(item->data()))
        cell->setCellModel(std::make_shared<StudentCellModel>(*staff));
    return cell;
}

std::optional<double> StudentTreeController::heightForRowForItem(TZTreeView *, const TZItem &item,
                                                                 const TZTreeNodeInfo::Ptr &)
{
    return std::dynamic_pointer_cast<DepartmentObj>(item) ? DepartmentCell::rowHeight() : StudentCell::heightForData();
}

void StudentTreeController::didSelectRowForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &info)
{
    // A student row ends here whether or not its data can be cast, so the department steps below
    // never see it.
    if (std::dynamic_pointer_cast<StudentObj>(item)) {
        if (const auto staff = std::dynamic_pointer_cast<StaffLoginModel>(item->data()))
            openLearningReport(this, *staff);
        return;
    }
    const auto department = std::dynamic_pointer_cast<DepartmentObj>(item);
    // Read before anything is changed. A department that is already expanded returns below without
    // touching its siblings or fetching; a missing info counts as closed.
    const bool wasOpen = info && info->isExpanded();
    if (!department || wasOpen)
        return;
    DepartmentItemTree::closeOpenSiblings(tree, department);
    const auto model = std::dynamic_pointer_cast<DepartmentTreeModel>(department->data());
    // A model that already holds staffs needs no second request.
    if (!model || model->staffs)
        return;
    QPointer<StudentTreeController> self(this);
    // A weak reference, because loadData can replace the whole tree while the request runs. The
    // callback then finds the old item gone and adds nothing, instead of keeping it alive.
    std::weak_ptr<DepartmentObj> weakItem = department;
    model->fetchStaff(
        [self, weakItem](RequestOperation *, const QList<StaffLoginModel::Ptr> &staffs) {
            const auto owner = weakItem.lock();
            if (!self || !owner)
                return;
            QList<TZItem> items;
            for (const StaffLoginModel::Ptr &staff : staffs) {
                // Null entries are skipped, since the name is read from the entry just below.
                if (!staff)
                    continue;
                auto student = std::make_shared<StudentObj>(staff->staff_name);
                // cellForItem and didSelectRowForItem read the employee back from here; without it
                // the row would show no details and open no report.
                student->setData(staff);
                items.append(student);
            }
            DepartmentItemTree::showStaff(self->treeView(), owner, items);
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

void StudentTreeController::didExpandRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    // The item keeps its own copy of the open state, updated here and in didCollapseRowForItem as
    // the tree reports changes.
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item))
        department->setExpended(true);
}

void StudentTreeController::didCollapseRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item))
        department->setExpended(false);
}

void StudentTreeController::openLearningReport(ViewController *from, const StaffLoginModel &staff)
{
    // Checked before the report is created, so a null screen or one outside a navigation stack
    // leaves no unowned controller behind.
    NavigationController *navigation = from ? from->navigationController() : nullptr;
    if (!navigation)
        return;
    MyLearningReportController *report = MyLearningReportController::loadFromSB();
    // The employee's details are set before the push, so that the report has them by the time its
    // view loads.
    report->setStaffId(staff.staff_id);
    report->setStaffName(staff.staff_name);
    report->setPositionName(staff.post_name);
    navigation->pushViewController(report, true);
}
