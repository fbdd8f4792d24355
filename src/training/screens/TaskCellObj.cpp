/*
 * Turns tasks into table rows by looking up the cell class for the task's type in one table.
 * Building single rows, building lists and replacing a row's record all go through
 * mapTaskTypeWithCell, so a new type needs only an entry there.
 */
#include "training/screens/TaskCellObj.h"

#include "training/screens/ExamTaskCell.h"
#include "training/screens/LearningTaskCell.h"

#include <QHash>

// A null record is looked up as type 0 instead of being dereferenced.
TaskCellObj::TaskCellObj(const MyTaskModel::Ptr &data)
    : KWCellObject(mapTaskTypeWithCell(data ? data->type : 0))
    , m_data(data)
{
}

TaskCellObj::~TaskCellObj() = default;

KWCellClass TaskCellObj::mapTaskTypeWithCell(qint64 type)
{
    static const QHash<qint64, KWCellClass> cells{
        {MyTaskModel::LearningTask, KWCellClass::of<LearningTaskCell>()},
        {MyTaskModel::ExamTask, KWCellClass::of<ExamTaskCell>()},
        {MyTaskModel::TrainingTask, KWCellClass::of<ExamTaskCell>()},
    };
    // A type not in the table yields a default-constructed KWCellClass, which cellObjWithData
    // tests with isNull.
    return cells.value(type);
}

std::shared_ptr<TaskCellObj> TaskCellObj::cellObjWithData(const MyTaskModel::Ptr &data)
{
    if (!data || mapTaskTypeWithCell(data->type).isNull())
        return nullptr;
    return std::make_shared<TaskCellObj>(data);
}

QList<KWCellObjectPtr> TaskCellObj::cellObjsWithData(const QList<MyTaskModel::Ptr> &tasks)
{
    QList<KWCellObjectPtr> rows;
    rows.reserve(tasks.size());
    for (const MyTaskModel::Ptr &task : tasks) {
        if (auto row = cellObjWithData(task))
            rows.append(row);
    }
    return rows;
}

bool TaskCellObj::setData(const MyTaskModel::Ptr &data)
{
    // Cell classes are compared, not types: an exam row accepts a training record, since both map
    // to ExamTaskCell.
    if (!data || !(mapTaskTypeWithCell(data->type) == cellClass()))
        return false;
    m_data = data;
    return true;
}
