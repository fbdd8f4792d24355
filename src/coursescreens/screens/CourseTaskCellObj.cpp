/*
 * Binds a task to the cell class that will show it, chosen once in the constructor: the curve cell
 * for a memory task, the general cell for any other and for null.
 */
#include "coursescreens/screens/CourseTaskCellObj.h"

#include "coursescreens/screens/CourseTaskCell2.h"
#include "coursescreens/screens/CourseTaskCurveCell.h"

// Memory-curve tasks have a tall row of their own.
CourseTaskCellObj::CourseTaskCellObj(const NewTaskModel::Ptr &task)
    : KWCellObject(task && task->pass_type == NewTaskModel::Memory ? KWCellClass::of<CourseTaskCurveCell>()
                                                                    : KWCellClass::of<CourseTaskCell2>())
    , m_task(task)
    , m_record(task)
{
}

// A record that is not a NewTaskModel leaves task() null, while record() still returns it.
CourseTaskCellObj::CourseTaskCellObj(const KWCellClass &cellClass, const ModelPtr &record)
    : KWCellObject(cellClass)
    , m_task(std::dynamic_pointer_cast<NewTaskModel>(record))
    , m_record(record)
{
}

CourseTaskCellObj::~CourseTaskCellObj() = default;

std::shared_ptr<CourseTaskCellObj> CourseTaskCellObj::objectWithNewTask(const NewTaskModel::Ptr &task)
{
    return std::make_shared<CourseTaskCellObj>(task);
}
