/*
 * Ties a to-do to the cell that shows it: the base class is given NotificationCell's class, and
 * the cell reads the to-do back from here.
 */
#include "home/screens/NotificationCellObj.h"

#include "home/screens/NotificationCell.h"
#include "platform/ui/table/KWCellClass.h"

NotificationCellObj::NotificationCellObj(const TodoModel::Ptr &todo)
    : KWCellObject(KWCellClass::of<NotificationCell>())
    , todo(todo)
{
}

NotificationCellObj::~NotificationCellObj() = default;

std::shared_ptr<NotificationCellObj> NotificationCellObj::objectWithTodo(const TodoModel::Ptr &todo)
{
    return std::make_shared<NotificationCellObj>(todo);
}
