#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/controllers/ViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QJsonObject>
#include <QPointer>

#include <functional>

class Button;
class Label;
class QuestionCountView;

// "习题练习": how many practice runs the task asks and the learner has done, the questions
// left in the run, and the start of a run on the exercise page. A pass reported by the
// service passes the task (and the course when it is the pass way) and offers the
// evaluation once per course.
class PracticePreviewController final : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PracticePreviewController)

public:
    using ExerciseInfoBlock = std::function<void(const QJsonObject &answer)>;

    explicit PracticePreviewController(QObject *parent = nullptr);
    ~PracticePreviewController() override;

    static PracticePreviewController *loadFromSB() { return new PracticePreviewController; }

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    NewTaskModel::Ptr task() const { return m_task; }
    void setTask(const NewTaskModel::Ptr &task) { m_task = task; }
    bool ifCurrentRoundFinished() const { return m_ifCurrentRoundFinished; }
    // A restart of the run is under way; taps wait for it.
    bool isRestarting() const { return m_restarting; }

    QuestionCountView *questionToDo() const { return m_questionToDo; }
    QuestionCountView *questionTotal() const { return m_questionTotal; }
    Label *lblTodayTaskDesc() const { return m_lblTodayTaskDesc; }
    Label *lblTodayTaskDone() const { return m_lblTodayTaskDone; }
    Button *btnEnter() const { return m_btnEnter; }
    Button *btnHelper() const { return m_btnHelper; }
    View *instructionsView() const { return m_instructionsView; }

    void loadDataOnSuc(ExerciseInfoBlock continuation);
    void tryToUpdateTask(const QJsonObject &answer);
    void configUI_Task(const NewTaskModel::Ptr &task, bool finish);
    void configUI_Doing(const QJsonObject &answer);
    void configUI_Done(const QJsonObject &answer);
    void actionEnter();
    void actionHelper();
    void onFinishExercise(const QJsonObject &answer);
    void onPracticeFinishOnce(const QJsonObject &answer);

    void autoBackBarItem_actionBack(QObject *sender) override;

protected:
    void viewDidLoad() override;

private:
    void reStartPractice(std::function<void()> then);
    void onPracticeStart();
    void centreGoalLine();

    CourseModel::Ptr m_course;
    NewTaskModel::Ptr m_task;
    bool m_ifCurrentRoundFinished = false;
    // A restart is under way: further taps wait for it.
    bool m_restarting = false;
    QuestionCountView *m_questionToDo = nullptr;
    QuestionCountView *m_questionTotal = nullptr;
    Label *m_lblTodayTaskDesc = nullptr;
    Label *m_lblTodayTaskDone = nullptr;
    Button *m_btnEnter = nullptr;
    Button *m_btnHelper = nullptr;
    QPointer<View> m_instructionsView;
};
