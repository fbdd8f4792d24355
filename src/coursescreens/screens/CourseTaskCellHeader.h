/*
 * Declares a view of two labels made once in the constructor: a title that stays fixed and a
 * reward line that configWithNewTask rewrites, so one view can serve one task after another.
 */
#pragma once

#include "coursescreens/screens/CourseTaskView.h"
#include "platform/ui/View.h"

class Label;

// The top of the memory-curve row: the reward of the task.
class CourseTaskCellHeader final : public View, public CourseTaskView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskCellHeader)

public:
    explicit CourseTaskCellHeader(const QRectF &frame = QRectF());
    ~CourseTaskCellHeader() override;

    void configWithNewTask(const NewTaskModel::Ptr &task) override;

    Label *lblTaskProgressDesc() const { return m_lblTaskProgressDesc; }
    Label *lblTaskRewardDesc() const { return m_lblTaskRewardDesc; }

private:
    NewTaskModel::Ptr m_task;
    Label *m_lblTaskProgressDesc = nullptr;
    Label *m_lblTaskRewardDesc = nullptr;
};
