#pragma once

#include "coursescreens/screens/TaskCellOperation.h"
#include "course/data/records/NewTaskModel.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"


class CourseTaskDoingView2;
class CourseTaskDoneView;

// The general pass-way task row: the task under way, with its done view kept hidden.
class CourseTaskCell2 : public TableViewCell, public KWCell, public TaskCellOperation
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskCell2)

public:
    explicit CourseTaskCell2(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseTaskCell2() override;

    static double heightForObject(KWCellObject *object, const IndexPath &indexPath, TableView *tableView);

    // A pass-way row also locks or unlocks the button; a challenge row leaves it as it was.
    // Any other object leaves the cell alone. Always answers YES.
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void configWithTask(const NewTaskModel::Ptr &task);

    CourseTaskDoingView2 *taskDoingView() const { return m_taskDoingView; }
    CourseTaskDoneView *taskDoneView() const { return m_taskDoneView; }

private:
    void enterTask();

    // Children of the cell, so they live exactly as long.
    CourseTaskDoingView2 *m_taskDoingView = nullptr;
    CourseTaskDoneView *m_taskDoneView = nullptr;
};
