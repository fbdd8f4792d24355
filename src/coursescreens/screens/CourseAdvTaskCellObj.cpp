#include "coursescreens/screens/CourseAdvTaskCellObj.h"

#include "coursescreens/screens/CourseTaskCell2.h"

CourseAdvTaskCellObj::CourseAdvTaskCellObj(const NewTaskModel::Ptr &task)
    : m_task(task)
{
    const qint64 type = task ? task->pass_type : 0;
    if (type == NewTaskModel::Learning || type == NewTaskModel::Practice || type == NewTaskModel::Use
        || type == NewTaskModel::Memory)
        setCellClass(KWCellClass::of<CourseTaskCell2>());
}

CourseAdvTaskCellObj::~CourseAdvTaskCellObj() = default;

std::shared_ptr<CourseAdvTaskCellObj> CourseAdvTaskCellObj::objectWithNewTask(const NewTaskModel::Ptr &task)
{
    return std::make_shared<CourseAdvTaskCellObj>(task);
}
