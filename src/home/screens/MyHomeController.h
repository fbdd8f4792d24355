#pragma once

#include "platform/ui/table/IndexPath.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QList>
#include <QPointer>

#include <memory>

class CourseCellHeaderObj;
class ExamTaskCell;
class MyTaskModel;
class NewMsgBtn;
class OpenCourseModel;
class TaskCellObj;
class UserInfoView;

// The home tab, "首页": the user's badge at the left of the bar, the message and daily-task
// buttons with their red dots at the right, then two sections: "我的学习安排", the learning,
// exam and training tasks the server picks for the home page, and "选修推荐", the first two
// recommended open courses. Both load when the view loads and at each pull-down refresh,
// each on its own; an answer to a load that a newer one superseded is dropped. The dots
// follow the new-message flags at every appearance.
class MyHomeController : public EasyTableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyHomeController)

public:
    explicit MyHomeController(QObject *parent = nullptr);
    ~MyHomeController() override;

    // The initial scene of the storyboard "MyHome".
    static MyHomeController *loadFromSB();

    UserInfoView *vUsrInfo() const;
    NewMsgBtn *btnNewMsg() const;
    NewMsgBtn *btnDailyTask() const;
    int idxMyTasksSection() const { return m_idxMyTasksSection; }
    int idxOpenCourseSection() const { return m_idxOpenCourseSection; }

    void easy_loadData() override;
    void loadUserAvatar();
    void loadLearningTasks();
    QList<KWCellObjectPtr> embedToTaskCellObj(const QList<std::shared_ptr<MyTaskModel>> &tasks) const;
    void loadRecommandCourses();
    void embedToRecommandCourseCellObj(const QList<std::shared_ptr<OpenCourseModel>> &courses);
    void checkHasNewMsg();

    void showAnnouncement();
    void actionDailyTask();
    void showMyTasks();
    void showCourse();
    void showOpenCourseDetail(qint64 courseId);
    // Gives an exam or training row's button the action that opens its task's page.
    void handleExamTaskCellJump(ExamTaskCell *cell, TaskCellObj *object);
    // Reloads the task from the server into the row that holds it now, found by the task's
    // item id (the row the tap was on is tried first). Nothing when no row holds it any more.
    void refreshLearnTaskAtRow(const IndexPath &indexPath, const QString &itemId);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setupCorvelModel() override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    void setupAvatarMenu();
    void setupNavRightBtn();
    // A header row whose "查看更多" runs the action.
    std::shared_ptr<CourseCellHeaderObj> sectionHeader(const QString &title, void (MyHomeController::*action)());
    // Empties the section down to a new header row whose "查看更多" runs the action.
    std::shared_ptr<CourseCellHeaderObj> startSection(int section, const QString &title, void (MyHomeController::*action)());
    // Asks for the arrangement; its answer replaces the section's rows under `header`.
    void requestLearningTasks(const std::shared_ptr<CourseCellHeaderObj> &header);
    void fillSection(int section, const KWCellObjectPtr &header, const QList<KWCellObjectPtr> &rows);
    // Opens the task's course; its row is refreshed when the course detail reports back.
    void openLearningTask(const std::shared_ptr<MyTaskModel> &task, bool retry, const IndexPath &indexPath);

    QPointer<UserInfoView> m_vUsrInfo;
    QPointer<NewMsgBtn> m_btnNewMsg;
    QPointer<NewMsgBtn> m_btnDailyTask;
    // What the arrangement's rows say moved on elsewhere since they were loaded (an exam
    // passed, a courseware read, a course passed by a challenge): they are asked for again when
    // the tab is next shown, and stay as they are until the answer replaces them.
    bool m_tasksStale = false;
    int m_idxMyTasksSection = 0;
    int m_idxOpenCourseSection = 1;
    quint64 m_tasksGeneration = 0;
    quint64 m_coursesGeneration = 0;
};
