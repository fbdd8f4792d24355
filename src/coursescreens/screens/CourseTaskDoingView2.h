#pragma once

#include "coursescreens/screens/CourseTaskView.h"
#include "platform/ui/View.h"

class Button;
class Label;
class QZProgressView;

// A pass-way task under way: its progress bar with "done/total", its description, its reward
// line and the enter button, whose titles say what the learner can do in the task's state
// (and, while the row is locked, why they cannot).
class CourseTaskDoingView2 : public View, public CourseTaskView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskDoingView2)

public:
    CourseTaskDoingView2();
    ~CourseTaskDoingView2() override;

    static QRectF rectDesigned() { return QRectF(0, 0, 320, 185); }

    void configWithNewTask(const NewTaskModel::Ptr &task) override;
    // The enter button works exactly while the row is not locked.
    void setLocked(bool locked) override;
    void actionEnter();

    // Type-specific steps: the description, then the reward line.
    void configWithMockTask(const NewTaskModel::Ptr &task);
    void configWithAllreadTask(const NewTaskModel::Ptr &task);
    void configWithPracticeTask(const NewTaskModel::Ptr &task);
    void configWithUseTask(const NewTaskModel::Ptr &task);
    void coloring();

    NewTaskModel::Ptr task() const { return m_task; }
    Label *lblTaskProgressDesc() const { return m_lblTaskProgressDesc; }
    Label *lblTaskRewardDesc() const { return m_lblTaskRewardDesc; }
    QZProgressView *vProgress() const { return m_vProgress; }
    Label *lblProgressText() const { return m_lblProgressText; }
    Button *btnEnter() const { return m_btnEnter; }

private:
    // Description by learning type: 1 and 2 count runs, 3 counts days; others keep the text.
    void describe(const NewTaskModel::Ptr &task, const QString &countsRuns, const QString &countsDays);
    void showReward(const NewTaskModel::Ptr &task);

    NewTaskModel::Ptr m_task;
    Label *m_lblTaskProgressDesc = nullptr;
    Label *m_lblTaskRewardDesc = nullptr;
    QZProgressView *m_vProgress = nullptr;
    Label *m_lblProgressText = nullptr;
    Button *m_btnEnter = nullptr;
};
