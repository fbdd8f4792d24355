#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/GuardedDelegate.h"
#include "platform/ui/Timer.h"
#include "platform/ui/table/IndexPath.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <optional>

class CourseAdvanceController;
class CourseBaseInfoController;
class CourseChapterCellObj;
class CourseDetailController;
class CourseHeader;
class ElearningBrowserController;


// Told when the learner picks a courseware in a course detail.
struct CourseDetailControllerDelegate
{
    std::function<void(CourseDetailController *detail, const CourseWareModel::Ptr &courseWare)>
        courseDetailControllerDidSelectCourseWare;
};

// The online detail of one course, "任务详情": the course's base information on top, the
// section "课件学习" telling where the learner stands, and the section "通过方式" with the
// course's pass-way task. It reloads the chapters at every appearance, opens the course
// browser and the chapter list, enters the pass-way task, and counts a memory-curve task down
// every second while it is shown.
class CourseDetailController : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseDetailController)

public:
    // Screens of the pass-way challenges, made by the subsystems that build them; an empty
    // opener opens nothing.
    struct ChallengeScreens
    {
        std::function<ViewController *(const CourseModel::Ptr &course, const NewTaskModel::Ptr &task)> practicePreview;
        std::function<ViewController *(const CourseModel::Ptr &course, const NewTaskModel::Ptr &task)> scenarioList;
        std::function<ViewController *(const CourseModel::Ptr &course)> memoryCurve;
        std::function<ViewController *(const CourseModel::Ptr &course)> evaluationList;
    };
    static ChallengeScreens &challengeScreens();

    static inline const QString ScenarioChangeNotification = QStringLiteral("ScenarioChangeNotification");

    explicit CourseDetailController(QObject *parent = nullptr);
    ~CourseDetailController() override;

    static CourseDetailController *loadFromSB() { return new CourseDetailController; }

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course);
    void setDelegate(QObject *owner, const CourseDetailControllerDelegate &delegate) { m_delegate.set(owner, delegate); }
    bool isTaskRetry() const { return m_isTaskRetry; }
    void setIsTaskRetry(bool retry) { m_isTaskRetry = retry; }
    bool ifFocusOnPassway() const { return m_ifFocusOnPassway; }
    void setIfFocusOnPassway(bool focus) { m_ifFocusOnPassway = focus; }

    CourseBaseInfoController *baseInfoController() const;
    // Made and wired when the view loads, but not shown: the table footer stays empty.
    CourseAdvanceController *advanceTaskController() const;
    CourseHeader *headerChapter() const;
    CourseHeader *headerPassway() const;
    int secIndexChapter() const { return m_secIndexChapter; }
    int secIndexPassway() const { return m_secIndexPassway; }
    bool isCountingDown() const { return m_countingDown != nullptr; }

    void loadCourseData();
    void reloadData();
    void loadCourseChapter();
    void loadCoursePassway();
    void collapseChapter();

    // Opens the course browser on the courseware, without checking its file.
    void readCourseWare(const CourseWareModel::Ptr &courseWare);
    // Checks the courseware's file, tells the delegate, records it and opens it.
    void onSelectCourseWare(CourseChapterCellObj *object, const std::optional<IndexPath> &indexPath);
    void quickLearningWithCourseWareModel(const CourseWareModel::Ptr &courseWare);
    void onTaskEnter(const NewTaskModel::Ptr &task);
    bool shouldEnterPassTask() const;
    void showChapters();
    void showEvaluationList();
    void startMemoryTaskCountDown();
    void disableMemoryTaskCountDown();
    // One second of the memory-curve count-down.
    void handleCountingDown();
    // Arms the review reminder of the course's memory curve, when the rules allow one.
    void tryMemoryTaskLocalNoti();
    // Lays the memory curve's help over the whole navigation stack.
    void showMemoryTaskHelper();
    void onScenarioChange(const QVariantMap &userInfo);
    void elearningBrowserDidUnlockAll(ElearningBrowserController *browser);

    // Leaving by the back button reports a cancelled result to the opener.
    void autoBackBarItem_actionBack(QObject *sender) override;

    View *viewForHeader(TableView *tableView, int section) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void prepareForLoad();
    int addSection(const QString &title, CourseHeader **header);
    void updateCourseBaseInfoCtrlFrame(const QRectF &frame);
    void showTaskPractice(const NewTaskModel::Ptr &task);
    void showMemoryCurve();
    void push(ViewController *screen);

    CourseModel::Ptr m_course;
    GuardedDelegate<CourseDetailControllerDelegate> m_delegate;
    bool m_isTaskRetry = false;
    bool m_ifFocusOnPassway = false;
    QPointer<CourseBaseInfoController> m_baseInfoController;
    QPointer<CourseAdvanceController> m_advanceTaskController;
    QHash<int, QPointer<CourseHeader>> m_mapOfSectionHeaderView;
    QPointer<CourseHeader> m_headerChapter;
    QPointer<CourseHeader> m_headerPassway;
    int m_secIndexChapter = 0;
    int m_secIndexPassway = 1;
    QPointer<Timer> m_countingDown;
    int m_scenarioObservation = 0;
};
