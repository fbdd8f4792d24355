#pragma once

#include "home/data/MyTaskModel.h"
#include "platform/ui/table/KWCellObject.h"

// One row of the learning arrangement; its cell follows the task's type (an exam or a
// training class shows as an ExamTaskCell).
class TaskCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskCellObj)

public:
    explicit TaskCellObj(const MyTaskModel::Ptr &data);
    ~TaskCellObj() override;

    static std::shared_ptr<TaskCellObj> cellObjWithData(const MyTaskModel::Ptr &data);

    MyTaskModel::Ptr data() const { return m_data; }

private:
    MyTaskModel::Ptr m_data;
};
