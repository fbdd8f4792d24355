/*
 * Shows a department tree whose staff are fetched only when a department is opened. loadData()
 * turns the fetched tree into a single root item; selecting a closed department closes its open
 * siblings and, if its staff are not there yet, requests them and hands the new items to
 * DepartmentItemTree::showStaff(). Rows are told apart by item type: a DepartmentObj gets a
 * department cell, anything else a staff cell. The expand and collapse callbacks copy the tree's
 * state into the department item.
 */
#include "report/screens/RecentLoginTimeController.h"

#include "blog/screens/DepartmentCell.h"
#include "platform/ui/Label.h"
#include "report/data/ReportManager.h"
#include "report/screens/DepartmentItemTree.h"
#include "report/screens/StaffLoginCell.h"
#include "report/screens/StaffLoginCellModel.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/tree/TZTreeView.h"

#include <QPointer>

namespace {

const QString loginTreeDepartmentCell = QStringLiteral("DepartmentCell");
const QString loginTreeStaffCell = QStringLiteral("StaffLoginCell");

} // namespace

RecentLoginTimeController::RecentLoginTimeController(QObject *parent)
    : TZViewController(parent)
{
    setTitle(QStringLiteral("最近登录时间查询"));
    setHidesBottomBarWhenPushed(true);
}

RecentLoginTimeController::~RecentLoginTimeController() = default;

void RecentLoginTimeController::viewDidLoad()
{
    TZViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    treeView()->setSeparatorStyle(TZTreeViewCellSeparatorStyle::None);
}

void RecentLoginTimeController::loadData()
{
    QPointer<RecentLoginTimeController> self(this);
    ReportManager::shareReport()->fetchDepartmentTree(
        [self](RequestOperation *, const DepartmentTreeModel::Ptr &tree) {
            if (!self)
                return;
            self->setData({DepartmentItemTree::departmentItem(tree)});
            // The data is kept even when there is no tree view to reload.
            if (self->treeView())
                self->treeView()->reloadData();
        },
        nullptr);
}

// cellForItem() casts the dequeued cells without a check, so each identifier must stay bound to
// the cell class used there.
void RecentLoginTimeController::registCell()
{
    treeView()->registerNib([] { return new DepartmentCell; }, loginTreeDepartmentCell);
    treeView()->registerNib([] { return new StaffLoginCell; }, loginTreeStaffCell);
}

TableViewCell *RecentLoginTimeController::cellForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item)) {
        auto *cell = static_cast<DepartmentCell *>(tree->dequeueReusableCellWithIdentifier(loginTreeDepartmentCell));
        cell->showDepartment(department);
        return cell;
    }
    auto *cell = static_cast<StaffLoginCell *>(tree->dequeueReusableCellWithIdentifier(loginTreeStaffCell));
    // The login record travels as the item's data, put there by didSelectRowForItem(). The cell
    // model is built from it each time a row is shown.
    if (const auto staff = std::dynamic_pointer_cast<StaffLoginModel>(item->data()))
        cell->setLoginCellModel(std::make_shared<StaffLoginCellModel>(*staff));
    return cell;
}

std::optional<double> RecentLoginTimeController::heightForRowForItem(TZTreeView *, const TZItem &item,
                                                                     const TZTreeNodeInfo::Ptr &)
{
    // Asked for every row of a large department: a plain cast, no share of the item taken.
    return dynamic_cast<const DepartmentObj *>(item.get()) ? DepartmentCell::rowHeight() : StaffLoginCell::heightForData();
}

void RecentLoginTimeController::didSelectRowForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &info)
{
    const auto department = std::dynamic_pointer_cast<DepartmentObj>(item);
    const bool wasOpen = info && info->isExpanded();
    // Staff rows have nothing to open, and a department that is already open needs neither its
    // siblings closed nor its staff fetched. A null info counts as closed.
    if (!department || wasOpen)
        return;
    DepartmentItemTree::closeOpenSiblings(tree, department);
    const auto model = std::dynamic_pointer_cast<DepartmentTreeModel>(department->data());
    // A model that already holds staffLogins is not asked again, so reopening a department sends
    // no second request.
    if (!model || model->staffLogins)
        return;
    QPointer<RecentLoginTimeController> self(this);
    // Held weakly so that a pending request does not keep the item alive. If the tree's data has
    // been replaced and the item released meanwhile, lock() returns null and the answer is
    // dropped.
    std::weak_ptr<DepartmentObj> weakItem = department;
    model->fetchStaffLogin(
        [self, weakItem](RequestOperation *, const QList<StaffLoginModel::Ptr> &staffs) {
            const auto owner = weakItem.lock();
            if (!self || !owner)
                return;
            QList<TZItem> items;
            for (const StaffLoginModel::Ptr &staff : staffs) {
                if (!staff)
                    continue;
                // The name goes into the item itself and the full record into its data, where
                // cellForItem() looks for it.
                TZItem employee = TZDataObject::dataObjectWithName(staff->staff_name, std::nullopt);
                employee->setData(staff);
                items.append(employee);
            }
            DepartmentItemTree::showStaff(self->treeView(), owner, items);
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

// Items that are not departments have no such flag, so the cast passes over them.
void RecentLoginTimeController::didExpandRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item))
        department->setExpended(true);
}

void RecentLoginTimeController::didCollapseRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item))
        department->setExpended(false);
}
