#pragma once

#include "report/data/DepartmentTreeModel.h"
#include "toolkit/tree/DepartmentObj.h"

#include <QList>

#include <memory>

class TZTreeView;

// How the report tree screens turn the department tree into rows and list staff inside a
// department: at most one open department per level, a department's staff above its
// sub-departments.
namespace DepartmentItemTree {

// The department's row item, with the items of its sub-departments to any depth.
std::shared_ptr<DepartmentObj> departmentItem(const DepartmentTreeModel::Ptr &department);
// One item per sub-department, in server order.
QList<TZItem> subDepts(const DepartmentTreeModel::Ptr &department);

// Closes the open siblings of the item's row with the tree's collapse animation.
void closeOpenSiblings(TZTreeView *tree, const TZItem &item);

// Puts the staff items first among the department's children, followed by its sub-department
// items, and rebuilds its node's children the same way; an open row shows the new rows with
// a fade.
void showStaff(TZTreeView *tree, const std::shared_ptr<DepartmentObj> &department, const QList<TZItem> &staffItems);

} // namespace DepartmentItemTree
