#pragma once

#include "course/data/records/TaskModel.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class Label;

// The one-line row of the older task record: the pass way or an extra reward, the task's
// count against its total, and its reward (or that it was passed or taken). It follows the
// task's count.
class CourseTaskCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskCell)

public:
    static constexpr double kRowHeight = 100;

    explicit CourseTaskCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseTaskCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return kRowHeight; }
    // Only a task row whose record is the older task configures the cell. Always YES.
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void prepareForReuse() override;

    void configCellwithTask(const TaskModel::Ptr &task);
    void observeValueForKeyPath(const QString &field);

    TaskModel::Ptr task() const { return m_task; }
    Label *lblTaskTypeName() const { return m_lblTaskTypeName; }
    Label *lblTaskName() const { return m_lblTaskName; }
    Label *lblTaskRewards() const { return m_lblTaskRewards; }
    View *vBottomLine() const { return m_vBottomLine; }
    View *vBackground() const { return m_vBackground; }

private:
    void stopObserving();
    void shapeRow(bool endOfSection);

    TaskModel::Ptr m_task;
    int m_observation = 0;
    Label *m_lblTaskTypeName = nullptr;
    Label *m_lblTaskName = nullptr;
    Label *m_lblTaskRewards = nullptr;
    View *m_vBottomLine = nullptr;
    View *m_vBackground = nullptr;
};
