/*
 * Feeds the organisation tree and loads it branch by branch. loadData() fetches the top
 * departments; a tap on a closed department without loaded contents goes to loadSubTree(), which
 * fetches its staff and sub-departments and puts them under both the item and its tree node. Each
 * item carries its model as data, and the callbacks tell departments from people by casting the
 * item. Taps are passed on to the delegate, while opening and closing is recorded on the
 * DepartmentObj.
 */
#include "blog/screens/ContactsController.h"

#include "blog/data/AddressBookManager.h"
#include "blog/data/DepartmentModel.h"
#include "blog/data/requests/DeptListResInfo.h"
#include "blog/screens/DepartmentCell.h"
#include "blog/screens/PersonnelCell.h"
#include "blog/screens/PersonnelObj.h"
#include "platform/ui/Label.h"
#include "toolkit/tree/DepartmentObj.h"
#include "toolkit/tree/TZTreeNodeCollectionController.h"
#include "toolkit/tree/TZTreeView.h"

#include <QPointer>

namespace {

const QString departmentIdentifier = QStringLiteral("DepartmentCell");
const QString personnelIdentifier = QStringLiteral("PersonnelCell");

std::shared_ptr<DepartmentObj> departmentItem(const DepartmentModel::Ptr &department)
{
    // Reads the department without a null check, so callers skip null entries first.
    auto item = std::make_shared<DepartmentObj>(department->departmentName, std::nullopt);
    item->setData(department);
    return item;
}

} // namespace

ContactsController::ContactsController(QObject *parent)
    : TZViewController(parent)
{
    setTitle(QStringLiteral("组织"));
}

ContactsController::~ContactsController() = default;

void ContactsController::loadData()
{
    QPointer<ContactsController> self(this);
    // Each delivery (stored answer, then a differing one) rebuilds the top level.
    AddressBookManager::defaultManager()->queryTopDepartments(
        [self](RequestOperation *, const ResponseObject &response) {
            const auto answer = response.as<DeptListResInfo>();
            // An answer of another type is ignored and leaves the current tree in place.
            if (!self || !answer)
                return;
            QList<TZItem> top;
            for (const DepartmentModel::Ptr &department : answer->departments) {
                if (department)
                    top.append(departmentItem(department));
            }
            self->setData(top);
            // The data is set even when there is no tree view yet; only the reload depends on one.
            if (self->treeView())
                self->treeView()->reloadData();
        },
        nullptr);
}

void ContactsController::registCell()
{
    // Each identifier must keep making the class that cellForItem() casts to, because those casts
    // are static and unchecked.
    treeView()->registerNib([] { return new DepartmentCell; }, departmentIdentifier);
    treeView()->registerNib([] { return new PersonnelCell; }, personnelIdentifier);
    treeView()->setSeparatorStyle(TZTreeViewCellSeparatorStyle::None);
}

TableViewCell *ContactsController::cellForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item)) {
        auto *cell = static_cast<DepartmentCell *>(tree->dequeueReusableCellWithIdentifier(departmentIdentifier));
        cell->lblDepartmentName()->setText(department->name());
        cell->setAccessibilityLabel(department->name());
        // Makes this cell the department's delegate, through which it hears of a change in the
        // open state.
        department->setDelegate(cell);
        return cell;
    }
    auto *cell = static_cast<PersonnelCell *>(tree->dequeueReusableCellWithIdentifier(personnelIdentifier));
    // A person item whose data is not a StaffModel gets a cell that is not filled.
    if (const auto staff = std::dynamic_pointer_cast<StaffModel>(item->data()))
        cell->fillWithStaff(*staff, item->name(), true);
    return cell;
}

std::optional<double> ContactsController::heightForRowForItem(TZTreeView *, const TZItem &item,
                                                              const TZTreeNodeInfo::Ptr &)
{
    return std::dynamic_pointer_cast<DepartmentObj>(item) ? DepartmentCell::rowHeight() : PersonnelCell::rowHeight();
}

void ContactsController::didSelectRowForItem(TZTreeView *tree, const TZItem &item, const TZTreeNodeInfo::Ptr &info)
{
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item)) {
        const auto model = std::dynamic_pointer_cast<DepartmentModel>(department->data());
        const bool open = info && info->isExpanded();
        // Both lists are optional, and unset is not the same as empty: a department loaded with an
        // empty list is not asked for again. A missing info counts as closed.
        if (model && !model->subDepartments && !model->staffs && !open)
            loadSubTree(department);
        // Runs for every department tap, whether or not a load was started.
        if (ContactsDelegate *target = delegate())
            target->contactsControllerSelectDepartment(this);
        return;
    }
    Q_UNUSED(tree);
    if (const auto person = std::dynamic_pointer_cast<PersonnelObj>(item))
        selectPerson(person);
}

void ContactsController::selectPerson(const std::shared_ptr<PersonnelObj> &person)
{
    // The item's data has to be the StaffModel put there by buildPersonnelObj(); otherwise the
    // delegate is not told.
    const auto staff = std::dynamic_pointer_cast<StaffModel>(person->data());
    if (ContactsDelegate *target = delegate(); target && staff)
        target->contactsController(this, staff);
}

std::shared_ptr<PersonnelObj> ContactsController::buildPersonnelObj(const StaffModel::Ptr &staff)
{
    auto person = std::make_shared<PersonnelObj>(staff->staff_name);
    person->setData(staff);
    return person;
}

void ContactsController::loadSubTree(const std::shared_ptr<DepartmentObj> &department)
{
    const auto model = std::dynamic_pointer_cast<DepartmentModel>(department->data());
    TZTreeView *tree = treeView();
    if (!model || !tree)
        return;
    TZTreeNodeCollectionController *nodes = tree->treeNodeCollectionController();
    // The node is looked up before the request and held weakly, like the item, so a rebuild of the
    // tree by loadData() can let go of this branch while the answer is on its way.
    const std::weak_ptr<TZTreeNode> weakNode = nodes->treeNodeForIndex(nodes->indexForItem(department));
    std::weak_ptr<DepartmentObj> weakItem = department;
    QPointer<ContactsController> self(this);
    model->queryStaffAndDepartment(
        [self, weakNode, weakItem](RequestOperation *, const ResponseObject &) {
            const auto item = weakItem.lock();
            const auto node = weakNode.lock();
            if (!self || !item)
                return;
            const auto loaded = std::dynamic_pointer_cast<DepartmentModel>(item->data());
            QList<TZItem> children;
            // Staff go in before sub-departments, which fixes the row order: two staff and one
            // sub-department give person, person, department. An unset list counts as empty.
            for (const StaffModel::Ptr &staff : loaded->staffs.value_or(QList<StaffModel::Ptr>())) {
                if (staff)
                    children.append(self->buildPersonnelObj(staff));
            }
            for (const DepartmentModel::Ptr &sub : loaded->subDepartments.value_or(QList<DepartmentModel::Ptr>())) {
                if (sub)
                    children.append(departmentItem(sub));
            }
            // Done before the node is checked, so the item keeps its children even if its node is
            // gone.
            item->setChildren(children);
            if (!node)
                return;
            // Counted before setChildren() replaces the list, because expandCellForTreeNode() is
            // given the former number of children, which is 0 for a node that had none.
            const qint64 old = node->children().size();
            QList<TZTreeNode::Ptr> childNodes;
            for (const TZItem &child : children)
                childNodes.append(std::make_shared<TZTreeNode>(child, node, false));
            node->setChildren(childNodes);
            // Rows are only added if the department is still open when the answer comes; a closed
            // one just keeps its new nodes.
            if (node->isExpanded() && self->treeView())
                self->treeView()->expandCellForTreeNode(node, old, TZTreeViewRowAnimation::None);
            node->clearTreeNodeInfo();
        },
        nullptr);
}

void ContactsController::didExpandRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    // The open state is kept on the item and not only in a cell, since cells are reused for other
    // rows.
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item))
        department->setExpended(true);
}

void ContactsController::didCollapseRowForItem(TZTreeView *, const TZItem &item, const TZTreeNodeInfo::Ptr &)
{
    if (const auto department = std::dynamic_pointer_cast<DepartmentObj>(item))
        department->setExpended(false);
}
