/*
 * Chooses the cell class for an advanced task once, at construction, from its type and pass state;
 * a later change to the task does not rerun the choice.
 */
#include "coursescreens/screens/CourseAdvTaskCellObj.h"

#include "coursescreens/screens/CourseTaskCell2.h"
#include "coursescreens/screens/CourseTaskCurveCell.h"

CourseAdvTaskCellObj::CourseAdvTaskCellObj(const NewTaskModel::Ptr &task)
    : m_task(task)
{
    // A null task reads as type 0 here. Memory that is not passed ends in CourseTaskCurveCell,
    // passed Memory in CourseTaskCell2.
    const qint64 type = task ? task->pass_type : 0;
    // A passed memory curve has nothing left to count down: the general row shows it.
    if (type == NewTaskModel::Learning || type == NewTaskModel::Practice || type == NewTaskModel::Use
        || (type == NewTaskModel::Memory && task->pass_state == NewTaskModel::Passed))
        setCellClass(KWCellClass::of<CourseTaskCell2>());
    else if (type == NewTaskModel::Memory)
        setCellClass(KWCellClass::of<CourseTaskCurveCell>());
}

CourseAdvTaskCellObj::~CourseAdvTaskCellObj() = default;

std::shared_ptr<CourseAdvTaskCellObj> CourseAdvTaskCellObj::objectWithNewTask(const NewTaskModel::Ptr &task)
{
    return std::make_shared<CourseAdvTaskCellObj>(task);
}
