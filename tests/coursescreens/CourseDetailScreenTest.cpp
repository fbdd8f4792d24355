/*
 * Drives the course detail screen on a navigation stack against sample course data and checks its
 * rows, messages, alerts and the screens it opens. The usual path is openDetail: it fetches a
 * course, builds the screen through the hooks, shows it, and waits until the chapter list was
 * asked for and the loading row is gone. Tests that need other data change the sample course
 * before opening, since the screen works on what was fetched. Reloads are recognised by a rising
 * count of chapter list requests, so the count has to be read before the step that causes the
 * reload. Challenge openers, the last opened courseware, stored answers and the reachability flag
 * live in shared objects, so what one step leaves there can reach the next.
 */
#include "CourseScreensFixture.h"

#include "core/config/AppConfig.h"
#include "core/hooks/ScreenHooks.h"
#include "course/data/CourseManager.h"
#include "course/data/records/MemoryTaskModel.h"
#include "coursescreens/screens/CourseBaseInfoController.h"
#include "coursescreens/screens/CourseChaptersController.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseEvaluateController.h"
#include "coursescreens/screens/CourseEvaluateListController.h"
#include "coursescreens/screens/CourseHeader.h"
#include "coursescreens/screens/CourseScreensStartup.h"
#include "coursescreens/screens/CourseTaskCell2.h"
#include "coursescreens/screens/CourseTaskCellFooter.h"
#include "coursescreens/screens/CourseTaskCurveCell.h"
#include "coursescreens/screens/CourseTaskCellObj.h"
#include "coursescreens/screens/CourseTaskDoingView2.h"
#include "coursescreens/screens/CurrentChapterCell.h"
#include "coursescreens/screens/CurrentChapterCellObj.h"
#include "coursescreens/screens/EvaluateEntrance.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "player/screens/ElearningBrowserController.h"
#include "core/net/AnswerCache.h"
#include "toolkit/hud/SimpleHud.h"
#include "toolkit/list/KWTitleCellObject.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/widget/VRStarRatingView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

// Fixture for the detail screen. Its helpers read the table by fixed places: section 0 holds the
// courseware row, section 1 the pass way, so a change in section order must be followed here.
class CourseDetailScreen : public CourseScreensTest
{
protected:
    // The openers are static and one test fills them with lambdas that capture its locals by
    // reference. Emptying them here keeps a later test from calling into a stack frame that is
    // gone.
    void TearDown() override
    {
        CourseDetailController::challengeScreens() = {};
        CourseScreensTest::TearDown();
    }

    // The detail of the course as the service describes it, shown once its chapters arrived.
    CourseDetailController *openDetail(qint64 courseId)
    {
        // The hooks would also replace the challenge openers a test has put in.
        const CourseDetailController::ChallengeScreens challenges = CourseDetailController::challengeScreens();
        // The hooks are installed just long enough to build the screen and are emptied right
        // after, so the rest of the test runs without them.
        installCourseScreenHooks();
        CourseDetailController::challengeScreens() = challenges;
        auto *detail = qobject_cast<CourseDetailController *>(ScreenHooks::shared().courseDetail(fetchCourse(courseId)));
        ScreenHooks::shared() = {};
        // Read before the screen is shown, because showing it starts the request. A course opened
        // earlier in the same test has already raised the count, so only a rise above this value
        // proves a new request.
        const int before = trainingCount(QStringLiteral("chapter/list"));
        show(detail);
        // Both conditions are needed. Stored chapters can remove the loading row before the new
        // request, and the request can be counted before its answer is in. On a timeout this
        // records a failure and still returns the screen, because a fatal assertion cannot be used
        // in a function that returns a value.
        EXPECT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("chapter/list")) > before && loaded(detail); }));
        stage().settle();
        return detail;
    }
    // The loading text is a title row at the very first place, so the screen counts as loaded once
    // that place holds something else. An empty section counts as loaded too, as with a course
    // without chapters or a folded section. After a failed request the title row stays and this
    // remains false.
    static bool loaded(CourseDetailController *detail)
    {
        return !qobject_cast<KWTitleCellObject *>(detail->model()->objectAtIndexPath(IndexPath{0, 0}));
    }
    static int rowsIn(CourseDetailController *detail, int section)
    {
        return KWMutableTableViewModelKv::rowCountAtSectionIndex(detail->model(), section);
    }
    // Null while the pass-way section is empty or its first row is of another kind.
    static CourseTaskCellObj *passWayRow(CourseDetailController *detail)
    {
        return qobject_cast<CourseTaskCellObj *>(detail->model()->objectAtIndexPath(IndexPath{1, 0}));
    }
    ViewController *top() const { return navigation()->topViewController(); }
};

} // namespace

TEST_F(CourseDetailScreen, ShowsWhereTheLearnerStandsAndThePassWayLockedUntilAllIsRead)
{
    // The delay holds the chapter answer back long enough to see the loading row. For the same
    // reason the screen is built by hand here: openDetail returns only after that row has gone.
    data().setCourseFault(QStringLiteral("chapter/list"), 101, CourseDevData::FaultKind::Delay, 300);
    auto *detail = CourseDetailController::loadFromSB();
    detail->setCourse(fetchCourse(101));
    show(detail);
    EXPECT_EQ(detail->title(), QStringLiteral("任务详情"));
    auto *loading = qobject_cast<KWTitleCellObject *>(detail->model()->objectAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->title(), QStringLiteral("努力加载中..."));
    ASSERT_TRUE(waitUntil([&] { return loaded(detail); }));
    stage().settle();

    EXPECT_EQ(KWMutableTableViewModelKv::sectionHeaderTitleAtIndex(detail->model(), 0), QStringLiteral("课件学习"));
    EXPECT_EQ(KWMutableTableViewModelKv::sectionHeaderTitleAtIndex(detail->model(), 1), QStringLiteral("通过方式"));
    auto *current = dynamic_cast<CurrentChapterCell *>(cellAt(detail->tableView(), 0, 0));
    ASSERT_TRUE(current);
    EXPECT_EQ(current->lblChapterName()->text(), QStringLiteral("播放课件: 视频课件 1"));
    EXPECT_EQ(current->lblUserTips()->text(), QStringLiteral("开始学习"));
    // The row exists from the start but is locked, and its button names the condition instead of
    // offering the challenge.
    ASSERT_TRUE(passWayRow(detail));
    EXPECT_TRUE(passWayRow(detail)->isLocked());
    auto *task = dynamic_cast<CourseTaskCell2 *>(cellAt(detail->tableView(), 1, 0));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->taskDoingView()->btnEnter()->currentTitle(), QStringLiteral("课件学习完成即可解锁通过方式"));
    EXPECT_TRUE(detail->isCountingDown());
    // Puts the first row back at the top, so the picture does not depend on where the table stood
    // after the cells were looked up.
    detail->tableView()->scrollToRow(IndexPath{0, 0}, TableView::ScrollPosition::Top, false);
    savePicture(QStringLiteral("course-detail-learning.png"));

    // Leaving stops the count-down.
    detail->showChapters();
    stage().settle();
    EXPECT_FALSE(detail->isCountingDown());
}

// A course that opens with an empty chapter (时间管理实战) offers the first courseware of the
// first chapter that has one; a course without a single courseware says so.
TEST_F(CourseDetailScreen, TheShortCutOpensTheFirstChapterThatHasCoursewares)
{
    // The manager is shared and remembers the last opened courseware of each course. A remembered
    // one could name the row instead of the chapters, so it is cleared before opening.
    CourseManager::shareCourseManager()->additionOfCourseId(qint64(102))->lastCourseWare = nullptr;
    auto *detail = openDetail(102);
    auto *current = dynamic_cast<CurrentChapterCell *>(cellAt(detail->tableView(), 0, 0));
    ASSERT_TRUE(current);
    // Chapter 0 of this course is the empty one, so the expected name is taken from the first node
    // of chapter 1.
    const QString first = data().course(102)->chapters.at(1).toObject().value(QStringLiteral("chapter_node_list"))
                              .toArray().at(0).toObject().value(QStringLiteral("courseware_name")).toString();
    // A missing key in the JSON chain ends as an empty string without an error. Stopping here
    // keeps the comparison below from running against a bare prefix.
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(current->lblChapterName()->text(), QStringLiteral("播放课件: %1").arg(first));
    current->actionShortCut();
    stage().settle();
    auto *browser = qobject_cast<ElearningBrowserController *>(top());
    ASSERT_TRUE(browser);
    // Opening through the short-cut also records the courseware as the last one, which is why it
    // is cleared again before the second half of the test.
    EXPECT_EQ(CourseManager::shareCourseManager()->additionOfCourseId(qint64(102))->lastCourseWare->courseware_name, first);
    back();

    // Every chapter empty.
    const QJsonArray chapters = data().course(102)->chapters;
    // Puts the chapters back even when an assertion leaves the test early. The guard refers to the
    // copy above, which is declared first and therefore destroyed after it.
    const auto restore = qScopeGuard([&] { data().course(102)->chapters = chapters; });
    data().course(102)->chapters = {QJsonObject{{QStringLiteral("chapter_id"), 1},
                                                {QStringLiteral("chapter_name"), QStringLiteral("第一章 导读")},
                                                {QStringLiteral("chapter_node_list"), QJsonArray()}}};
    CourseManager::shareCourseManager()->additionOfCourseId(qint64(102))->lastCourseWare = nullptr;
    // Forgets earlier messages, so the status read below can only come from this short-cut.
    VXProgressHUD::resetRecord();
    // The chapters kept from the first opening would show first.
    AnswerCache::clear();
    auto *empty = openDetail(102);
    current = dynamic_cast<CurrentChapterCell *>(cellAt(empty->tableView(), 0, 0));
    ASSERT_TRUE(current);
    EXPECT_EQ(current->lblChapterName()->text(), QStringLiteral("该课程下暂无学习课件"));
    current->actionShortCut();
    stage().settle();
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("该课程下暂无学习课件"));
    // The short-cut of a course without courseware gives the message and leaves the detail on top.
    EXPECT_EQ(top(), empty);
}

// One picture per pass-way kind and state; the row's task is the course's own, unlocked once
// every courseware is read (as the learner has read the coursewares of the courses they are
// challenged in, or passed).
TEST_F(CourseDetailScreen, EveryPassWayKindShowsItsRow)
{
    // One course per row state. The picture name also labels the failure trace, and locked is
    // expected of both the row object and the button in its cell.
    struct Case
    {
        qint64 courseId;
        const char *picture;
        bool locked;
    };
    const Case cases[] = {
        {102, "none", true},     {104, "practice", false}, {105, "use", false},      {106, "memory", false},
        {107, "passed", false},  {108, "failed", false},  {113, "today-done", true}, {115, "over-total", true},
        {116, "zero-total", true}, {117, "unknown", true}, {118, "unlocked", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture);
        auto *detail = openDetail(c.courseId);
        CourseTaskCellObj *row = passWayRow(detail);
        ASSERT_TRUE(row);
        // The expected kind is read from the sample course itself, so the table above need not
        // repeat it.
        EXPECT_EQ(row->task()->pass_type, data().course(c.courseId)->passWay.value(QStringLiteral("pass_type")).toInteger());
        EXPECT_EQ(row->isLocked(), c.locked);
        TableViewCell *shown = cellAt(detail->tableView(), 1, 0);
        // Two cell classes can stand in this place, each reaching its button by a different path.
        // Finding the curve cell is only right for a memory task; in either class the button is
        // enabled exactly when the row is unlocked.
        if (auto *curve = dynamic_cast<CourseTaskCurveCell *>(shown)) {
            EXPECT_EQ(row->task()->pass_type, NewTaskModel::Memory) << "the memory curve has its own row";
            EXPECT_EQ(curve->footer()->btnEnter()->isEnabled(), !c.locked);
        } else {
            auto *cell = dynamic_cast<CourseTaskCell2 *>(shown);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->taskDoingView()->btnEnter()->isEnabled(), !c.locked);
        }
        // The comparison gives the expected hidden state: for 105 both inequalities hold, so the
        // hint must be hidden; for 107 the second is false, so it must show.
        EXPECT_EQ(detail->baseInfoController()->lblEvaluationState()->isHidden(), c.courseId != 106 && c.courseId != 107)
            << "only a passed course not yet evaluated asks for an evaluation";
        if (!c.locked) {
            // Read through: the chapters offer a review, not a start.
            auto *current = dynamic_cast<CurrentChapterCell *>(cellAt(detail->tableView(), 0, 0));
            ASSERT_TRUE(current);
            EXPECT_EQ(current->lblUserTips()->text(), QStringLiteral("复习课件"));
        }
        savePicture(QStringLiteral("course-detail-%1.png").arg(QLatin1String(c.picture)));
        // Leaves the detail only when another controller lies beneath it, so the stack does not
        // grow from case to case and the root is never popped.
        if (navigation()->viewControllers().size() > 1)
            back();
    }
}

// A passed course asks for an evaluation in one whole line beside its stars, until the learner
// has evaluated it, whichever way the composer was reached.
TEST_F(CourseDetailScreen, ThePassedCoursesEvaluationHintReadsWholeAndGoesOnceEvaluated)
{
    auto *detail = openDetail(107);
    CourseBaseInfoController *info = detail->baseInfoController();
    Label *hint = info->lblEvaluationState();
    ASSERT_FALSE(hint->isHidden());
    EXPECT_TRUE(hint->isVisible());
    // The width the text asks for must fit in the width the label was given, otherwise the line
    // would be shortened.
    EXPECT_LE(hint->sizeThatFits(QSizeF()).width(), hint->bounds().width()) << "cut off";
    EXPECT_TRUE(OnWindow::insideWindow(hint));
    // Hint and stars are compared by their areas on the window, which holds even if they sit in
    // different parent views.
    EXPECT_FALSE(OnWindow::areaOf(hint).intersects(OnWindow::areaOf(info->vStarRating())));

    // Evaluated from the prompt a passed challenge brings up, then back on the detail.
    EvaluateEntrance::enterWithCourse(detail->course(), detail);
    stage().settle();
    // The prompt comes up as a hud. Confirming it leads to the composer, and it is closed before
    // the top of the stack is read.
    ASSERT_TRUE(SimpleHud::current());
    SimpleHud::current()->onConfirm();
    SimpleHud::current()->close();
    stage().settle();
    auto *composer = qobject_cast<CourseEvaluateController *>(navigation()->topViewController());
    ASSERT_TRUE(composer);
    // The dimensions to rate arrive after the composer is shown, so submitting has to wait until
    // there are some.
    ASSERT_TRUE(waitUntil([&] { return !composer->arrDimensions().isEmpty(); }));
    composer->ActionSubmit();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CourseEvaluateListController *>(navigation()->topViewController()); }));
    stage().settle();
    closeAlerts();
    // Read before going back, because the return itself makes the detail load its chapters again.
    const int before = trainingCount(QStringLiteral("chapter/list"));
    qobject_cast<CourseEvaluateListController *>(navigation()->topViewController())->actionAutoBack(nullptr);
    stage().settle();
    // The very same screen must come back, not a new one. The label kept from the start of the
    // test is read again below and belongs to this instance.
    ASSERT_EQ(navigation()->topViewController(), detail);
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("chapter/list")) > before && loaded(detail); }));
    stage().settle();
    EXPECT_TRUE(detail->course()->evaluation_state);
    EXPECT_FALSE(hint->isVisible()) << "the hint stays after the evaluation";
}

// Three ways to have little to show: the chapter request fails, the course has neither chapters
// nor tasks, or there is no network.
TEST_F(CourseDetailScreen, FailedOfflineAndEmptyCoursesKeepThePassWaySectionEmpty)
{
    // openDetail cannot be used with this fault, since it waits for the loading row to go and a
    // failed request leaves it in place.
    data().setCourseFault(QStringLiteral("chapter/list"), 104, CourseDevData::FaultKind::ServerError);
    auto *detail = CourseDetailController::loadFromSB();
    detail->setCourse(fetchCourse(104));
    show(detail);
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("chapter/list")) == 1; }));
    // The count shows that the request was made, not that its failure was handled. One more turn
    // of the event loop and a settle give the screen the chance to react before the checks.
    ControllerTest::nextTurn();
    stage().settle();
    EXPECT_TRUE(qobject_cast<KWTitleCellObject *>(detail->model()->objectAtIndexPath(IndexPath{0, 0})));
    EXPECT_EQ(rowsIn(detail, 1), 0);
    EXPECT_FALSE(detail->isCountingDown());
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), 0) << "no message of its own";

    // No chapters and no tasks (every course of the sample world has chapters): the hint under
    // the empty section; the course's stand-in pass way still has its row.
    data().course(103)->chapters = {};
    // Both parts are emptied before the course is fetched, so the screen never sees the sample
    // values.
    data().course(103)->passWay = {};
    auto *empty = openDetail(103);
    EXPECT_EQ(rowsIn(empty, 0), 0);
    EXPECT_EQ(rowsIn(empty, 1), 1);
    ASSERT_TRUE(empty->tableView()->tableFooterView());
    savePicture(QStringLiteral("course-detail-empty.png"));
    back();

    // Offline the stored answer still fills the courseware section, never the pass way.
    AppConfig::sharedConfig()->setIsReachAble(false);
    auto *offline = openDetail(101);
    EXPECT_EQ(rowsIn(offline, 0), 1);
    EXPECT_EQ(rowsIn(offline, 1), 0);
}

// Replaces the challenge openers with recorders and enters each task directly. Each recorder notes
// the call as text and returns an empty controller, so there is something to put on the screen and
// to leave again.
TEST_F(CourseDetailScreen, EachTaskKindIsEnteredItsOwnWay)
{
    QStringList opened;
    // A reference to the shared set, so the assignments below take effect at once. openDetail
    // saves and restores the set around the hooks, which keeps these recorders in place for every
    // opening.
    CourseDetailController::ChallengeScreens &screens = CourseDetailController::challengeScreens();
    screens.practicePreview = [&](const CourseModel::Ptr &course, const NewTaskModel::Ptr &task) -> ViewController * {
        // The record holds the course number and then the pass type, so course 118 with type 4
        // reads "practice 118 4".
        opened << QStringLiteral("practice %1 %2").arg(course->course_id.toLongLong()).arg(task->pass_type);
        return new ViewController;
    };
    screens.memoryCurve = [&](const CourseModel::Ptr &course) -> ViewController * {
        opened << QStringLiteral("memory %1").arg(course->course_id.toLongLong());
        return new ViewController;
    };
    screens.scenarioList = [&](const CourseModel::Ptr &course, const NewTaskModel::Ptr &) -> ViewController * {
        opened << QStringLiteral("scenario %1").arg(course->course_id.toLongLong());
        return new ViewController;
    };

    // Learning: the courseware to learn opens in the browser and is remembered.
    auto *learning = openDetail(101);
    // While the coursewares are unread, entering the task leads to learning rather than to a
    // challenge.
    learning->onTaskEnter(learning->course()->storedPassWay());
    stage().settle();
    auto *browser = qobject_cast<ElearningBrowserController *>(top());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->course(), learning->course());
    const auto last = CourseManager::shareCourseManager()->additionOfCourseId(qint64(101))->lastCourseWare;
    ASSERT_TRUE(last);
    EXPECT_EQ(last->courseware_name, QStringLiteral("视频课件 1"));
    // Two steps back: the first leaves the browser, the second the detail.
    back();
    back();

    // Practice before the coursewares are read: the message, nothing opens.
    auto *locked = openDetail(116);
    locked->onTaskEnter(locked->course()->storedPassWay());
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("请先完成课件资料的学习"));
    EXPECT_TRUE(opened.isEmpty());
    back();

    // Practice once read through.
    auto *practice = openDetail(118);
    practice->onTaskEnter(practice->course()->storedPassWay());
    stage().settle();
    // Taking the record out leaves the list empty again, so the later check that nothing opened
    // yet is not misled by this entry.
    EXPECT_EQ(opened.takeFirst(), QStringLiteral("practice 118 4"));
    back();
    back();

    // An expired memory curve first explains, then opens on "确定".
    auto *memory = openDetail(114);
    memory->onTaskEnter(memory->course()->storedPassWay());
    // Has to hold before the first alert is read, as the list could be empty.
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    AlertView *alert = AlertView::visibleAlerts().first();
    EXPECT_EQ(alert->title(), QStringLiteral("说明"));
    EXPECT_EQ(alert->message(), QStringLiteral("很抱歉!您没有按时回来复习，请点击确定重新开始挑战"));
    EXPECT_TRUE(opened.isEmpty());
    // Button 0 is the one that goes on: the curve is recorded only after this dismissal.
    alert->dismissWithClickedButtonIndex(0, false);
    stage().settle();
    EXPECT_EQ(opened.takeFirst(), QStringLiteral("memory 114"));
    // The memory curve is presented over the detail instead of pushed, so it is dismissed rather
    // than left with a step back.
    EXPECT_TRUE(memory->presentedViewController());
    memory->dismissViewControllerAnimated(false);
    stage().settle();
    back();

    // Scenario use: the list opens and the first scenario notice ends the watch; a level-0
    // notice rebuilds the pass-way row.
    QJsonObject use = data().course(118)->passWay;
    // The same course was a practice task with type 4 above; type 5 turns it into a scenario task.
    // The fetch in openDetail picks up the changed object.
    use.insert(QStringLiteral("pass_type"), 5);
    data().course(118)->passWay = use;
    auto *scenario = openDetail(118);
    // A stored answer of the earlier visit may come first.
    ASSERT_TRUE(waitUntil([&] { return scenario->course()->storedPassWay()->pass_type == 5; }));
    const QString notice = CourseDetailController::ScenarioChangeNotification;
    // One full visit: enter, check the record, return, and wait for the reload that puts the
    // pass-way row back. The row is then removed by hand, so a row found afterwards can only come
    // from a notice.
    auto enterAndReturn = [&] {
        scenario->onTaskEnter(scenario->course()->storedPassWay());
        stage().settle();
        EXPECT_EQ(opened.takeFirst(), QStringLiteral("scenario 118"));
        // Read while the scenario list is still on top, so that the reload caused by going back is
        // the one that raises it.
        const int fetches = trainingCount(QStringLiteral("chapter/list"));
        back();
        EXPECT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("chapter/list")) > fetches && rowsIn(scenario, 1) == 1; }));
        KWMutableTableViewModelKv::removeObjsInSection(scenario->model(), 1);
    };
    enterAndReturn();
    // Level 2 rebuilds nothing but uses up the watch, so the level-0 notice right after it finds
    // nobody listening and the section stays at 0 rows.
    NotificationCenter::defaultCenter()->post(notice, nullptr, {{QStringLiteral("pass_level"), 2}});
    NotificationCenter::defaultCenter()->post(notice, nullptr, {{QStringLiteral("pass_level"), 0}});
    EXPECT_EQ(rowsIn(scenario, 1), 0) << "only the first notice counts";
    // Entering the task again starts a new watch, which the next notice can answer.
    enterAndReturn();
    NotificationCenter::defaultCenter()->post(notice, nullptr, {});
    EXPECT_EQ(rowsIn(scenario, 1), 1) << "no level counts as 0";
}

// Folds the pass way by its header online and offline, then checks the retry flag and the way back
// from the browser after unlocking everything.
TEST_F(CourseDetailScreen, HeadersFoldTheirSectionsAndUnlockAllFocusesThePassWay)
{
    auto *detail = openDetail(101);
    TableView *table = detail->tableView();
    auto *header = dynamic_cast<CourseHeader *>(detail->viewForHeader(table, 1));
    ASSERT_TRUE(header);
    header->handleTap();
    EXPECT_EQ(rowsIn(detail, 1), 0);
    AppConfig::sharedConfig()->setIsReachAble(false);
    // The header is asked for again after each change instead of keeping the old pointer, since
    // the table may have built a new one.
    header = dynamic_cast<CourseHeader *>(detail->viewForHeader(table, 1));
    EXPECT_TRUE(header->isCollapsed());
    header->handleTap();
    EXPECT_EQ(rowsIn(detail, 1), 0) << "offline the pass way stays away";
    AppConfig::sharedConfig()->setIsReachAble(true);
    header = dynamic_cast<CourseHeader *>(detail->viewForHeader(table, 1));
    // The tap made offline must have left the header folded. Otherwise the next tap would fold the
    // section instead of opening it.
    ASSERT_TRUE(header->isCollapsed());
    header->handleTap();
    EXPECT_EQ(rowsIn(detail, 1), 1);

    // The retried task shows as under way after every rebuild.
    detail->course()->storedPassWay()->pass_state = NewTaskModel::Passed;
    detail->setIsTaskRetry(true);
    detail->loadCoursePassway();
    EXPECT_EQ(passWayRow(detail)->task()->pass_state, NewTaskModel::InProgress);
    // Switched off again so the reload further down builds its row without the retry.
    detail->setIsTaskRetry(false);

    // The browser's unlock-all returns to the detail, which then folds the coursewares away
    // and shows the pass way.
    auto *current = dynamic_cast<CurrentChapterCell *>(cellAt(table, 0, 0));
    ASSERT_TRUE(current);
    current->actionShortCut();
    stage().settle();
    auto *browser = qobject_cast<ElearningBrowserController *>(top());
    ASSERT_TRUE(browser);
    const int fetches = trainingCount(QStringLiteral("chapter/list"));
    // Calls the delegate as the browser would, without working through its own controls.
    browser->delegate().tell(&ElearningBrowserDelegate::elearningBrowserDidUnlockAll, browser);
    stage().settle();
    EXPECT_EQ(top(), detail);
    // The loaded check alone would not do, because it is already true before the reload. The new
    // request and the folded section together show that the return was handled.
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("chapter/list")) > fetches && loaded(detail) && rowsIn(detail, 0) == 0; }));
    EXPECT_TRUE(detail->headerChapter()->isCollapsed());
    EXPECT_EQ(rowsIn(detail, 1), 1);
}

// Checks that both counters of a memory task fall together, that the task fails when the second
// runs out, and that it does not go below zero.
TEST_F(CourseDetailScreen, TheMemoryCurveCountsDownEverySecondWhileShown)
{
    QJsonObject memory = data().course(109)->passWay;
    memory.insert(QStringLiteral("to_begin"), 30);
    memory.insert(QStringLiteral("to_expire"), 40);
    data().course(109)->passWay = memory;
    auto *detail = openDetail(109);
    // The cast gives null for any other kind of task, so it also checks that the changed pass way
    // was read as a memory task.
    const auto task = std::dynamic_pointer_cast<MemoryTaskModel>(detail->course()->storedPassWay());
    ASSERT_TRUE(task);
    const qint64 begin = task->to_begin;
    const qint64 expire = task->to_expire;
    // Some seconds may pass while the screen opens, so the start values are not fixed. After two
    // seconds they would be 28 and 38, and both differences would be -2.
    EXPECT_EQ(begin - 30, expire - 40) << "both count the same seconds";
    tick(1);
    EXPECT_EQ(task->to_begin, begin - 1);
    EXPECT_EQ(task->to_expire, expire - 1);
    // Jumps to the last second instead of ticking through the whole period: one tick takes 1 to 0
    // and must turn the state from in progress to failed.
    task->to_begin = 0;
    task->to_expire = 1;
    EXPECT_EQ(task->pass_state, NewTaskModel::InProgress);
    tick(1);
    EXPECT_EQ(task->to_expire, 0);
    EXPECT_EQ(task->pass_state, NewTaskModel::Failed) << "the missed review fails the task";
    // Further ticks leave the counter at 0 instead of taking it below.
    tick(2);
    EXPECT_EQ(task->to_expire, 0);
}

// Checks the page in the table header: folding of the description, and which courseware quick
// learning picks or refuses.
TEST_F(CourseDetailScreen, TheHeaderPageFoldsLongDescriptionsAndStartsLearning)
{
    auto *detail = openDetail(111);
    CourseBaseInfoController *page = detail->baseInfoController();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->btnMore()->isHidden());
    EXPECT_EQ(page->lblCourseDesc()->numberOfLines(), CourseBaseInfoController::collapsedLines);
    // Measured while folded. The table header has to grow along with the description, not just the
    // label inside it.
    const double collapsed = detail->tableView()->tableHeaderView()->frame().height();
    EXPECT_EQ(page->btnQuickLearning()->currentTitle(), QStringLiteral("开始学习"));
    savePicture(QStringLiteral("course-detail-header-collapsed.png"));
    page->actionMoreDesc();
    EXPECT_TRUE(page->btnMore()->isHidden());
    EXPECT_GT(detail->tableView()->tableHeaderView()->frame().height(), collapsed);
    // A reload must not fold the text again once the learner has opened it.
    page->reloadData();
    EXPECT_TRUE(page->isDescExpanded()) << "later loads stay expanded";

    // Quick learning opens the first unread courseware and tells the detail's delegate.
    QObject owner;
    // The delegate's lambda writes here by reference, so this is declared before the delegate is
    // set.
    CourseWareModel::Ptr picked;
    detail->setDelegate(&owner, CourseDetailControllerDelegate{
                                    .courseDetailControllerDidSelectCourseWare =
                                        [&](CourseDetailController *, const CourseWareModel::Ptr &ware) { picked = ware; },
                                });
    page->actionQuickLearning();
    stage().settle();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->courseware_name, QStringLiteral("视频课件 1"));
    EXPECT_TRUE(qobject_cast<ElearningBrowserController *>(top()));
    back();
    back();

    auto *blank = openDetail(120);
    EXPECT_EQ(blank->baseInfoController()->lblCourseDesc()->text(), QStringLiteral("暂无课程介绍"));
    EXPECT_TRUE(blank->baseInfoController()->btnMore()->isHidden());
    back();

    // Every courseware of this course is read, so quick learning finds no unread one and gives the
    // same message as for a course without any.
    auto *read = openDetail(118);
    read->baseInfoController()->actionQuickLearning();
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("该课程下暂无学习课件"));
    back();

    // Quick learning checks the file; the row's short-cut does not.
    auto *converting = openDetail(112);
    converting->baseInfoController()->actionQuickLearning();
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    EXPECT_EQ(AlertView::visibleAlerts().first()->message(), QStringLiteral("文件格式转换中"));
    closeAlerts();
    stage().settle();
    EXPECT_EQ(top(), converting);
    // A refused file must not be remembered as the last opened courseware.
    EXPECT_FALSE(CourseManager::shareCourseManager()->additionOfCourseId(qint64(112))->lastCourseWare);
    auto *current = dynamic_cast<CurrentChapterCell *>(cellAt(converting->tableView(), 0, 0));
    ASSERT_TRUE(current);
    current->actionShortCut();
    stage().settle();
    EXPECT_TRUE(qobject_cast<ElearningBrowserController *>(top()));
    back();
    // The short-cut has now opened a courseware, so the button offers to continue instead of to
    // start.
    EXPECT_EQ(converting->baseInfoController()->btnQuickLearning()->currentTitle(), QStringLiteral("继续学习"));
}
