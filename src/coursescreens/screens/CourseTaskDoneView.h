#pragma once

#include "coursescreens/screens/CourseTaskView.h"
#include "platform/ui/View.h"

class Button;
class Label;

// A passed task: the rewards received, the advanced mode it opened and buttons to practise on
// and to evaluate.
class CourseTaskDoneView : public View, public CourseTaskView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskDoneView)

public:
    CourseTaskDoneView();
    ~CourseTaskDoneView() override;

    void configWithNewTask(const NewTaskModel::Ptr &task) override;
    void configButtonTitle(qint64 passType);
    void actionEnter();
    void actionEvaluate();

    Label *lblTaskRewardDesc() const { return m_lblTaskRewardDesc; }
    Label *lblIfChallenge() const { return m_lblIfChallenge; }
    Button *btnEnter() const { return m_btnEnter; }
    Button *btnEvaluate() const { return m_btnEvaluate; }

private:
    Label *m_lblTaskRewardDesc = nullptr;
    Label *m_lblIfChallenge = nullptr;
    Button *m_btnEnter = nullptr;
    Button *m_btnEvaluate = nullptr;
};
