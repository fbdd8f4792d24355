/*
 * Declares a task row view that shows a task under way as a set of labels with an enter button.
 * Callers reach it through CourseTaskView: configWithNewTask() takes the task, and setOnEnter()
 * stores the block for entering. setLocked() is not overridden, so a lock request runs the base's
 * empty body and changes nothing here.
 */
#pragma once

#include "coursescreens/screens/CourseTaskView.h"
#include "platform/ui/View.h"

class Button;
class Label;

// The first form of a task row's doing view: the counts as lines of text instead of a bar.
// It has no lock.
class CourseTaskDoingView final : public View, public CourseTaskView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskDoingView)

public:
    CourseTaskDoingView();
    ~CourseTaskDoingView() override;

    // 13 less in height than the 185 of CourseTaskDoingView2, so a row height worked out for one
    // does not fit the other.
    static QRectF rectDesigned() { return QRectF(0, 0, 320, 172); }

    void configWithNewTask(const NewTaskModel::Ptr &task) override;
    void configWithAllreadTask(const NewTaskModel::Ptr &task);
    void configWithPracticeTask(const NewTaskModel::Ptr &task);
    void configWithUseTask(const NewTaskModel::Ptr &task);
    void coloring();
    void actionEnter();

    Label *lblTaskProgressDesc() const { return m_lblTaskProgressDesc; }
    Label *lblTaskRewardDesc() const { return m_lblTaskRewardDesc; }
    Label *lblTaskDailyTip() const { return m_lblTaskDailyTip; }
    Label *lblTaskCompletionDesc() const { return m_lblTaskCompletionDesc; }
    Label *lblTaskTodayFinishDesc() const { return m_lblTaskTodayFinishDesc; }
    Button *btnEnter() const { return m_btnEnter; }

private:
    // Three wordings handed to fill() as one argument, beside the task.
    struct Texts
    {
        QString description;
        QString dailyTip;
        QString todayDailyTip;
    };
    void fill(const NewTaskModel::Ptr &task, const Texts &texts);

    Label *m_lblTaskProgressDesc = nullptr;
    Label *m_lblTaskRewardDesc = nullptr;
    Label *m_lblTaskDailyTip = nullptr;
    Label *m_lblTaskCompletionDesc = nullptr;
    Label *m_lblTaskTodayFinishDesc = nullptr;
    Button *m_btnEnter = nullptr;
};
