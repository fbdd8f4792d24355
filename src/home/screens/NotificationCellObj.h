/*
 * Declares the row object that carries one to-do to its table cell.
 */
#pragma once

#include "home/data/TodoModel.h"
#include "platform/ui/table/KWCellObject.h"

// A to-do row of the system messages.
class NotificationCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationCellObj)

public:
    explicit NotificationCellObj(const TodoModel::Ptr &todo = nullptr);
    ~NotificationCellObj() override;
    static std::shared_ptr<NotificationCellObj> objectWithTodo(const TodoModel::Ptr &todo);

    // May be null, as it is by default; NotificationCell then keeps the texts it has.
    TodoModel::Ptr todo;
};
