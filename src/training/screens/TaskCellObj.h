#pragma once

#include "exam/data/MyTaskModel.h"
#include "platform/ui/table/KWCellObject.h"

#include <QList>

// One row of the learning arrangement. Its cell follows the task's type: a learning task
// shows as a LearningTaskCell, an exam or a training class as an ExamTaskCell. A task of any
// other type has no row.
class TaskCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskCellObj)

public:
    explicit TaskCellObj(const MyTaskModel::Ptr &data);
    ~TaskCellObj() override;

    // None for a task without a row.
    static std::shared_ptr<TaskCellObj> cellObjWithData(const MyTaskModel::Ptr &data);
    // A row for each task that has one, in order.
    static QList<KWCellObjectPtr> cellObjsWithData(const QList<MyTaskModel::Ptr> &tasks);
    // The cell class of a task type; the null class for a type without a row.
    static KWCellClass mapTaskTypeWithCell(qint64 type);

    MyTaskModel::Ptr data() const { return m_data; }
    // Takes the task's newer record; false, keeping the old one, when the record could not
    // stand in this row (none, or of another cell).
    bool setData(const MyTaskModel::Ptr &data);

private:
    MyTaskModel::Ptr m_data;
};
