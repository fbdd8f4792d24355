#pragma once

#include "course/data/records/NewTaskModel.h"
#include "platform/ui/table/KWCellObject.h"

// The row of a course's pass-way task. The cell class follows the task's kind when the row
// is made.
class CourseTaskCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskCellObj)

public:
    explicit CourseTaskCellObj(const NewTaskModel::Ptr &task);
    // A row of the older task record, shown by the one-line task row.
    CourseTaskCellObj(const KWCellClass &cellClass, const ModelPtr &record);
    ~CourseTaskCellObj() override;

    static std::shared_ptr<CourseTaskCellObj> objectWithNewTask(const NewTaskModel::Ptr &task);

    NewTaskModel::Ptr task() const { return m_task; }
    // The record the row was made for, whatever its kind.
    ModelPtr record() const { return m_record; }
    // The task cannot be entered yet: not every courseware is read.
    bool isLocked() const { return m_isLocked; }
    void setIsLocked(bool locked) { m_isLocked = locked; }
    bool endOffSection() const { return m_endOffSection; }
    void setEndOffSection(bool end) { m_endOffSection = end; }

private:
    NewTaskModel::Ptr m_task;
    ModelPtr m_record;
    bool m_isLocked = false;
    bool m_endOffSection = false;
};
