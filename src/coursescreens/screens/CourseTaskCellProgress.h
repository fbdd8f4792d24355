#pragma once

#include "coursescreens/screens/CourseTaskView.h"
#include "platform/ui/View.h"

class Label;
class QZProgressView;

// The progress block of the memory-curve row: the review point worked on, what is required
// and done there, and the bar of review points done.
class CourseTaskCellProgress final : public View, public CourseTaskView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskCellProgress)

public:
    explicit CourseTaskCellProgress(const QRectF &frame = QRectF());
    ~CourseTaskCellProgress() override;

    void configWithNewTask(const NewTaskModel::Ptr &task) override;

    Label *lblTaskTitle() const { return m_lblTaskTitle; }
    Label *lblTaskDailyTip() const { return m_lblTaskDailyTip; }
    Label *lblTaskCompletionDesc() const { return m_lblTaskCompletionDesc; }
    Label *lblTaskTodayFinishDesc() const { return m_lblTaskTodayFinishDesc; }
    QZProgressView *vProgress() const { return m_vProgress; }
    // The counts shown on the bar.
    Label *lblProgressText() const { return m_lblProgressText; }

private:
    Label *m_lblTaskTitle = nullptr;
    Label *m_lblTaskDailyTip = nullptr;
    Label *m_lblTaskCompletionDesc = nullptr;
    Label *m_lblTaskTodayFinishDesc = nullptr;
    QZProgressView *m_vProgress = nullptr;
    Label *m_lblProgressText = nullptr;
};
