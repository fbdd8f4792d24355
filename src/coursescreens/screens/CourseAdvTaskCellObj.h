#pragma once

#include "course/data/records/NewTaskModel.h"
#include "platform/ui/table/KWCellObject.h"

// The row of an advanced challenge. Kinds without a row of their own get no cell class.
class CourseAdvTaskCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseAdvTaskCellObj)

public:
    explicit CourseAdvTaskCellObj(const NewTaskModel::Ptr &task);
    ~CourseAdvTaskCellObj() override;

    static std::shared_ptr<CourseAdvTaskCellObj> objectWithNewTask(const NewTaskModel::Ptr &task);

    NewTaskModel::Ptr task() const { return m_task; }

private:
    NewTaskModel::Ptr m_task;
};
