/*
 * Lets the user pick one department from a tree and reports it to the delegate. loadData fills the
 * tree from the report manager's stored copy or from a fetch. A tap on a row either moves the
 * choose button, whose row is m_currentIndex, or chooses a department without sub-departments at
 * once. The button's callback and the direct tap both end in choose(), which informs the delegate
 * and then pops the screen. Since m_currentIndex is a row number, it has to be worked out again
 * whenever rows above it come or go.
 */
#include "report/screens/DepartmentSelectorController.h"

#include "platform/controllers/NavigationController.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/TableView.h"
#include "report/data/ReportManager.h"
#include "report/screens/DepartmentItemTree.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/tree/TZTreeNodeCollectionController.h"
#include "toolkit/tree/TZTreeView.h"

#include <QPointer>

namespace {

const QString pickerDepartmentCell = QStringLiteral("DepartmentCell");

} // namespace

DepartmentSelectorController::DepartmentSelectorController(QObject *parent)
    : TZViewController(parent)
{
    setTitle(QStringLiteral("选择单位"));
    setHidesBottomBarWhenPushed(true);
}

DepartmentSelectorController::~DepartmentSelectorController() = default;

void DepartmentSelectorController::viewDidLoad()
{
    TZViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    treeView()->setSeparatorStyle(TZTreeViewCellSeparatorStyle::None);
    m_currentIndex = -1;
}

void DepartmentSelectorController::loadData()
{
    // A tree already held by the manager is shown at once, without a request.
    if (const DepartmentTreeModel::Ptr tree = ReportManager::shareReport()->deptTree()) {
        setData({DepartmentItemTree::departmentItem(tree)});
        return;
    }
    // The answer may arrive after the picker has been closed, so the callback checks a guarded
    // pointer first.
    QPointer<DepartmentSelectorController> self(this);
    ReportManager::shareReport()->fetchDepartmentTree(
        [self](RequestOperation *, const DepartmentTreeModel::Ptr &tree) {
            if (!self)
                return;
            self->setData({DepartmentItemTree::departmentItem(tree)});
            // A row number from before the new data would mark an unrelated department.
            self->m_currentIndex = -1;
            if (self->treeView())
                self->treeView()->reloadData();
        },
        nullptr);
}

void DepartmentSelectorController::registCell()
{
    // cellForItem casts the dequeued cell without a check and relies on this identifier giving a
    // DepartmentCell.
    treeView()->registerNib([] { return new DepartmentCell; }, pickerDepartmentCell);
}

TableViewCell *DepartmentSelectorController::cellForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    auto *cell = static_cast<DepartmentCell *>(tree->dequeueReusableCellWithIdentifier(pickerDepartmentCell));
    cell->lblDepartmentName()->setText(item->name());
    cell->setAccessibilityLabel(item->name());
    cell->setData(item->data());
    cell->setDelegate(this);
    // A reused cell carries the button only when its row is the marked one.
    const qint64 row = tree->treeNodeCollectionController()->indexForItem(item);
    cell->setShowView(row >= 0 && row == m_currentIndex);
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item)) {
        // The cell is told of later open and close changes through the delegate; the direct call
        // after it brings a new or reused cell to the present state.
        department->setDelegate(cell);
        cell->didChangeExpendInDepartmentObj(department.get());
    }
    return cell;
}

std::optional<double> DepartmentSelectorController::heightForRowForItem(TZTreeView *, const TZItem &, const TZTreeNodeInfo::Ptr &)
{
    return DepartmentCell::rowHeight();
}

void DepartmentSelectorController::showButtonAt(qint64 row, bool show)
{
    if (row < 0 || !treeView())
        return;
    // A row without a cell at the moment gives null and is passed over; cellForItem sets its
    // button from m_currentIndex when the cell is made.
    if (auto *cell = qobject_cast<DepartmentCell *>(treeView()->tableView()->cellForRow(IndexPath::forRow(int(row), 0))))
        cell->setShowView(show);
}

void DepartmentSelectorController::didSelectRowForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &info)
{
    // Rows whose data is not a department are ignored, and the button stays where it was.
    const auto department = std::dynamic_pointer_cast<DepartmentTreeModel>(item ? item->data() : nullptr);
    if (!department || !info)
        return;
    // Must come before m_currentIndex changes and before any siblings collapse, while the number
    // still points at the marked row.
    showButtonAt(m_currentIndex, false);
    TZTreeNodeCollectionController *nodes = tree->treeNodeCollectionController();
    if (info->isExpanded()) {
        // Closing: the button moves up to the parent department, if there is one.
        const TZTreeNodeInfo::Ptr parent = info->parent();
        // The parent lies above the closing row, so folding the rows below does not change its
        // number. A top department has no parent item, which gives -1 and no button.
        m_currentIndex = parent && parent->item() ? nodes->indexForItem(parent->item()) : -1;
        showButtonAt(m_currentIndex, true);
        return;
    }
    if (!department->subDepartments.isEmpty()) {
        // Closing comes before the index is read, because it can move this row: if a sibling at
        // row 1 is open with 3 children, this item goes from row 5 to row 2, and 2 is what must be
        // stored.
        DepartmentItemTree::closeOpenSiblings(tree, item);
        m_currentIndex = nodes->indexForItem(item);
        showButtonAt(m_currentIndex, true);
        return;
    }
    // Reached only for a closed row without sub-departments.
    choose(department);
}

void DepartmentSelectorController::didExpandRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    // Setting the flag on the item, not on the cell, keeps the state when the cell is reused for
    // another row.
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item))
        department->setExpended(true);
}

void DepartmentSelectorController::didCollapseRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item))
        department->setExpended(false);
}

void DepartmentSelectorController::departmentCell(DepartmentCell *, const ModelPtr &data)
{
    // The button hands back the data that cellForItem gave the cell, so no row number is needed
    // here.
    if (const auto department = std::dynamic_pointer_cast<DepartmentTreeModel>(data))
        choose(department);
}

void DepartmentSelectorController::choose(const DepartmentTreeModel::Ptr &department)
{
    // A second tap while the picker leaves chooses nothing more.
    if (m_chosen)
        return;
    // Set before the delegate is called, so a call that comes back here during the callback is
    // refused too. It is not reset, so one picker reports at most one department.
    m_chosen = true;
    if (DepartmentSelectorControllerDelegate *target = delegate())
        target->controller(this, department);
    if (NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
