/*
 * Turns a department tree into tree-view items and edits an open tree in place. departmentItem and
 * subDepts call each other to walk down the levels. closeOpenSiblings and showStaff find an item's
 * node through the tree's collection controller and act on that node.
 */
#include "report/screens/DepartmentItemTree.h"

#include "toolkit/tree/TZTreeNode.h"
#include "toolkit/tree/TZTreeNodeCollectionController.h"
#include "toolkit/tree/TZTreeView.h"

namespace DepartmentItemTree {

std::shared_ptr<DepartmentObj> departmentItem(const DepartmentTreeModel::Ptr &department)
{
    auto item = std::make_shared<DepartmentObj>(department->departmentName, subDepts(department));
    // The item carries its department as data, which lets a tapped row be traced back to its
    // model.
    item->setData(department);
    return item;
}

QList<TZItem> subDepts(const DepartmentTreeModel::Ptr &department)
{
    QList<TZItem> items;
    if (!department)
        return items;
    items.reserve(department->subDepartments.size());
    for (const DepartmentTreeModel::Ptr &sub : department->subDepartments) {
        // departmentItem reads its argument unchecked, so null entries are left out here.
        if (sub)
            items.append(departmentItem(sub));
    }
    return items;
}

namespace {

TZTreeNode::Ptr departmentNodeOf(TZTreeView *tree, const TZItem &item)
{
    TZTreeNodeCollectionController *nodes = tree->treeNodeCollectionController();
    return nodes->treeNodeForIndex(nodes->indexForItem(item));
}

} // namespace

void closeOpenSiblings(TZTreeView *tree, const TZItem &item)
{
    if (!tree)
        return;
    const TZTreeNode::Ptr node = departmentNodeOf(tree, item);
    const TZTreeNode::Ptr parent = node ? node->parent() : nullptr;
    // An item without a node, or a node without a parent, has no siblings to close.
    if (!parent)
        return;
    const QList<TZTreeNode::Ptr> siblings = parent->children();
    for (const TZTreeNode::Ptr &sibling : siblings) {
        if (sibling && sibling != node && sibling->isExpanded())
            tree->collapseCellForTreeNode(sibling);
    }
}

void showStaff(TZTreeView *tree, const std::shared_ptr<DepartmentObj> &department, const QList<TZItem> &staffItems)
{
    if (!department)
        return;
    QList<TZItem> children = staffItems;
    // Earlier staff items are dropped and only departments kept, so a second call replaces the
    // staff instead of doubling it.
    for (const TZItem &child : department->children().value_or(QList<TZItem>())) {
        if (std::dynamic_pointer_cast<DepartmentObj>(child))
            children.append(child);
    }
    department->setChildren(children);

    const TZTreeNode::Ptr node = tree ? departmentNodeOf(tree, department) : nullptr;
    if (!node)
        return;
    // Taken before the children are replaced, because the expand call below needs the earlier
    // count: going from 2 staff and 3 sub-departments to 1 staff, it is 5 while the new list has
    // 4.
    const qint64 old = node->children().size();
    QList<TZTreeNode::Ptr> nodes;
    nodes.reserve(children.size());
    for (const TZItem &staff : staffItems)
        nodes.append(std::make_shared<TZTreeNode>(staff, node, false));
    for (const TZTreeNode::Ptr &existing : node->children()) {
        // Sub-department nodes are reused, not rebuilt, so they keep their own state and children.
        if (existing && std::dynamic_pointer_cast<DepartmentObj>(existing->item()))
            nodes.append(existing);
    }
    node->setChildren(nodes);
    if (node->isExpanded())
        tree->expandCellForTreeNode(node, old, TZTreeViewRowAnimation::Middle);
    node->clearTreeNodeInfo();
}

} // namespace DepartmentItemTree
