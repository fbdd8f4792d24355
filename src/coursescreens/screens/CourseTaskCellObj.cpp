#include "coursescreens/screens/CourseTaskCellObj.h"

#include "coursescreens/screens/CourseTaskCell2.h"

// Memory-curve tasks have a tall row of their own; until it exists they show in the general
// task row, which knows their titles.
CourseTaskCellObj::CourseTaskCellObj(const NewTaskModel::Ptr &task)
    : KWCellObject(KWCellClass::of<CourseTaskCell2>())
    , m_task(task)
{
}

CourseTaskCellObj::~CourseTaskCellObj() = default;

std::shared_ptr<CourseTaskCellObj> CourseTaskCellObj::objectWithNewTask(const NewTaskModel::Ptr &task)
{
    return std::make_shared<CourseTaskCellObj>(task);
}
