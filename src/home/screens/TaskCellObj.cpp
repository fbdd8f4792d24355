#include "home/screens/TaskCellObj.h"

#include "home/screens/ExamTaskCell.h"

TaskCellObj::TaskCellObj(const MyTaskModel::Ptr &data)
    : KWCellObject(KWCellClass::of<ExamTaskCell>())
    , m_data(data)
{
}

TaskCellObj::~TaskCellObj() = default;

std::shared_ptr<TaskCellObj> TaskCellObj::cellObjWithData(const MyTaskModel::Ptr &data)
{
    // Learning tasks (type 1) get their own row when the home tab lands; exams and training
    // classes share this one.
    return std::make_shared<TaskCellObj>(data);
}
