/*
 * Drives the home tab and its rows as a user would and checks what is shown, which page opens and
 * what the development server was asked. Tests of the whole tab log a user in and build a
 * HomeStage, which waits until both table sections have their rows; tests of single cells hand a
 * cell a task made in memory. A change to the server's data reaches the rows only through a reload
 * or a return to the tab, so the tests change the data first, set off the reload and then wait.
 * Rows whose place may shift are looked up by item id.
 */
#include "HomeFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "endpoints/QuestionSamples.h"
#include "endpoints/ExamDevState.h"
#include "toolkit/html5/H5ReqInfo.h"
#include "core/hooks/ScreenHooks.h"
#include "course/data/CourseNotifications.h"
#include "course/data/CourseWareManager.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/HomeDevData.h"
#include "endpoints/TrainingDevData.h"
#include "exam/data/MyTaskModel.h"
#include "exam/screens/ExamDetailController.h"
#include "exam/screens/ExamStartController.h"
#include "exam/screens/MyExamRankController.h"
#include "home/screens/AnnouncementHomeController.h"
#include "home/screens/CourseNoDataCellObj.h"
#include "home/screens/LearningNoDataCell.h"
#include "home/screens/LearningNoDataCellObj.h"
#include "home/screens/LearningTaskPassAdapter.h"
#include "home/screens/MyExamTaskController.h"
#include "exam/screens/ExamNotifications.h"
#include "home/screens/MyHomeController.h"
#include "platform/NotificationCenter.h"
#include "home/screens/MyLearningTaskController.h"
#include "home/screens/TaskPages.h"
#include "home/screens/UserInfoView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/container/TopSegController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/widget/ExpandCell.h"
#include "toolkit/widget/ExpandView.h"
#include "toolkit/widget/QZProgressView.h"
#include "training/data/OpenCourseModel.h"
#include "training/screens/CourseCellHeader.h"
#include "training/screens/CourseCellHeaderObj.h"
#include "training/screens/CourseCenterController.h"
#include "training/screens/ExamTaskCell.h"
#include "training/screens/LearningTaskCell.h"
#include "training/screens/MoreTrainingViewController.h"
#include "training/screens/MyTrainingController.h"
#include "training/screens/NewMsgBtn.h"
#include "training/screens/OpenCourseDetailController.h"
#include "training/screens/RecommandCourseCell.h"
#include "training/screens/RecommandCourseCellObj.h"
#include "training/screens/StudentListViewController.h"
#include "training/screens/SubCourseCell.h"
#include "training/screens/TaskCellObj.h"
#include "training/screens/TrainingDetailViewController.h"

#include <QHash>
#include <QJsonArray>
#include <QScopeGuard>
#include <QSet>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// Compares the pixels, as the two images are loaded separately. The null test comes first: without
// it a picture that is missing on screen could equal a named one that failed to load.
bool sameImage(const Image &shown, const QString &name)
{
    return !shown.isNull() && shown.toImage() == Image::named(name).toImage();
}

// Progress is fixed at 3 of 5, so the bar of such a task stands at 0.6. The type stays as create()
// sets it, and the callers count on that being a learning task.
MyTaskModel::Ptr learningTask(qint64 actionType, qint64 readState, qint64 passState)
{
    auto task = MyTaskModel::create();
    task->item_id = QStringLiteral("101");
    task->action_type = actionType;
    task->read_state = readState;
    task->pass_state = passState;
    task->total_count = 5;
    task->current_count = 3;
    return task;
}

// A home tab on its own stack in the stage's window, once both sections have their rows.
struct HomeStage
{
    // Members are built in the order of their declaration: the stage first, then the tab, then the
    // navigation, whose initializer needs the tab as its root.
    Stage stage;
    MyHomeController *home = MyHomeController::loadFromSB();
    NavigationController *navigation = new NavigationController(home);

    // The number counts the header too: 20 means a header and 19 tasks. The electives have 2 rows,
    // their header and one row of courses or of no data. Both counts must match exactly, so a
    // wrong number shows up as a failed wait.
    explicit HomeStage(int taskRows)
    {
        stage.setRoot(navigation);
        stage.settle();
        EXPECT_TRUE(waitUntil([&] {
            return home->tableView()->numberOfRows(0) == taskRows && home->tableView()->numberOfRows(1) == 2;
        }));
        stage.settle();
    }

    TaskCellObj *taskRow(int row) const
    {
        // The cast gives null for the header and for the empty row, whose objects are of other
        // classes.
        return qobject_cast<TaskCellObj *>(home->model()->objectAtIndexPath(IndexPath::forRow(row, 0)));
    }
    // The row of the task with that item id in the arrangement; -1 when none.
    int rowOf(const QString &itemId) const
    {
        // Row 0 is the header, so the search starts at 1. The number returned counts the header as
        // well and can go into an IndexPath unchanged.
        for (int row = 1; row < home->tableView()->numberOfRows(0); ++row) {
            if (TaskCellObj *object = taskRow(row); object && object->data()->item_id == itemId)
                return row;
        }
        return -1;
    }
    ViewController *top() const { return navigation->topViewController(); }
    void back()
    {
        // Goes back one screen through the back item's handler instead of popping the stack
        // itself. An answer that the return asks for has to be waited for by the caller.
        ViewControllerAutoBackBarItem::goBack(top(), nullptr);
        stage.settle();
    }
};

} // namespace

TEST_F(HomeTest, TheHomeTabShowsTheUserTheArrangementTheElectivesAndTheBadges)
{
    loginLi();
    // Set before the tab is built, because the tab checks for new messages on its own while it
    // opens; this test does not ask for a check.
    trainingData()->newMessageFlags[HomeDevData::kLi] = QJsonObject{{QStringLiteral("qa_msg"), true}};
    HomeStage view(20);
    MyHomeController *home = view.home;
    EXPECT_EQ(home->tabBarItem()->title(), QStringLiteral("首页"));
    EXPECT_TRUE(sameImage(home->tabBarItem()->image(), QStringLiteral("bottom_icon_home_normal")));
    EXPECT_TRUE(sameImage(home->tabBarItem()->selectedImage(), QStringLiteral("bottom_icon_home_press")));
    EXPECT_EQ(home->vUsrInfo()->lblUsername()->text(), QStringLiteral("李雷"));
    EXPECT_EQ(home->vUsrInfo()->lblLevelInfo()->text(), QStringLiteral("学习达人"));

    // Twenty records: every one but the record of an unknown type has its row, in order.
    auto *header = qobject_cast<CourseCellHeaderObj *>(home->model()->objectAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->title, QStringLiteral("我的学习安排"));
    EXPECT_EQ(header->btnTitle, QStringLiteral("查看更多"));
    EXPECT_EQ(view.taskRow(1)->data()->item_id, QStringLiteral("101"));
    // The record of the unknown type is the one without a row: 20 records leave 19 tasks, which
    // fill rows 1 to 19 behind the header, with 309 last.
    EXPECT_EQ(view.rowOf(QStringLiteral("9001")), -1);
    EXPECT_EQ(view.rowOf(QStringLiteral("309")), 19);
    auto *first = qobject_cast<LearningTaskCell *>(cellAt(home->tableView(), IndexPath::forRow(1, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->btnActionName()->text(), QStringLiteral("开始学习"));
    auto *exam = qobject_cast<ExamTaskCell *>(cellAt(home->tableView(), IndexPath::forRow(view.rowOf(QStringLiteral("3004")), 0)));
    ASSERT_TRUE(exam);
    EXPECT_EQ(exam->lblTitle()->text(), QStringLiteral("服务礼仪考试"));
    EXPECT_TRUE(sameImage(exam->btnTaskType()->image(), QStringLiteral("button_details_normal")));
    EXPECT_FALSE(exam->lblStartTime()->text().isEmpty());

    // The first two of three recommended courses.
    auto *courses = qobject_cast<RecommandCourseCellObj *>(home->model()->objectAtIndexPath(IndexPath::forRow(1, 1)));
    ASSERT_TRUE(courses);
    EXPECT_EQ(courses->course1->course_id, 113);
    EXPECT_EQ(courses->course2->course_id, 114);

    ASSERT_TRUE(waitUntil([&] { return home->btnNewMsg()->isBadgeShown(); }));
    // The answer with the flags has arrived by now, so a missing badge means that its flag is not
    // set and not that the answer is late.
    EXPECT_FALSE(home->btnDailyTask()->isBadgeShown());
    // The cell checks above scrolled the table; the picture is to show it from the top.
    home->tableView()->setContentOffset(QPointF(0, 0));
    view.stage.settle();
    // The pictures of the rows on screen, for the review picture.
    const QUrl cover(view.taskRow(1)->data()->item_img);
    // The result is left unchecked on purpose: if the cover is not there in time, the picture is
    // taken without it, as no expectation rests on the cover.
    waitUntil([&] { return !ImageLoader::shared()->cachedImage(cover).isNull(); }, 2000);
    view.stage.settle();
    EXPECT_TRUE(view.stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("home_tab.png"))));
}

TEST(LearningTaskRow, TheButtonFollowsTheActionTheReadingAndThePass)
{
    // For action 1 the reading decides first: at 0 the caption is 开始学习 even after a failed pass
    // (4), and only at 2 does the pass change it. The background is red wherever the pass is 4 and
    // green otherwise, except for a passed task of action 3. The passed mark goes with pass 2
    // alone. An unknown action, 9, has no caption but keeps its background.
    const struct
    {
        qint64 action, read, pass;
        QString caption;
        QString picture;
        bool passedMark;
    } cases[] = {
        {1, 0, 4, QStringLiteral("开始学习"), QStringLiteral("button_red"), false},
        {1, 0, 2, QStringLiteral("开始学习"), QStringLiteral("button_green"), true},
        {1, 1, 1, QStringLiteral("继续学习"), QStringLiteral("button_green"), false},
        {1, 2, 1, QStringLiteral("继续挑战"), QStringLiteral("button_green"), false},
        {1, 2, 4, QStringLiteral("重新挑战"), QStringLiteral("button_red"), false},
        {1, 2, 2, QStringLiteral("开始挑战"), QStringLiteral("button_green"), true},
        {1, 2, 0, QStringLiteral("开始挑战"), QStringLiteral("button_green"), false},
        {1, 3, 0, QStringLiteral("去挑战"), QStringLiteral("button_green"), false},
        {2, 1, 1, QStringLiteral("抢金币"), QStringLiteral("button_green"), false},
        {3, 1, 1, QStringLiteral("进详情"), QStringLiteral("button_green"), false},
        {3, 2, 2, QStringLiteral("复习课件"), QStringLiteral("btn_detail"), true},
        {3, 2, 4, QStringLiteral("进详情"), QStringLiteral("button_red"), false},
        {4, 2, 2, QStringLiteral("看排名"), QStringLiteral("button_green"), true},
        {5, 0, 1, QStringLiteral("看成员"), QStringLiteral("button_green"), false},
        {9, 0, 1, QString(), QStringLiteral("button_green"), false},
    };
    LearningTaskCell cell;
    for (const auto &c : cases) {
        // One cell serves the whole table, as in a scrolling list, so a caption, picture or mark
        // left by the case before would show up as a wrong value.
        cell.prepareForReuse();
        // Kept in a local because the cell is handed a plain pointer, which does not keep the row
        // object alive.
        const auto row = TaskCellObj::cellObjWithData(learningTask(c.action, c.read, c.pass));
        cell.shouldUpdateCellWithObject(row.get());
        const QString what = QStringLiteral("%1/%2/%3").arg(c.action).arg(c.read).arg(c.pass);
        EXPECT_EQ(cell.btnActionName()->text(), c.caption) << qPrintable(what);
        // The visible caption is a label of its own, so the button has to carry the same words for
        // a screen reader.
        EXPECT_EQ(cell.btnTaskType()->accessibilityLabel(), c.caption) << qPrintable(what);
        EXPECT_TRUE(sameImage(cell.btnTaskType()->backgroundImage(), c.picture)) << qPrintable(what);
        EXPECT_EQ(!cell.vComplete()->isHidden(), c.passedMark) << qPrintable(what);
        // The bar's colour depends on the pass alone: 4 gives the failed colour whatever the
        // action and the reading are.
        EXPECT_EQ(cell.vProgress()->barColor(), c.pass == 4 ? LearningTaskCell::failedColour : LearningTaskCell::progressColour);
        EXPECT_DOUBLE_EQ(cell.vProgress()->progress(), 0.6);
        // Only reading state 2 turns the label to the challenge. State 3 still names the
        // courseware, although its button leads to the challenge.
        EXPECT_EQ(cell.lblProgressLabel()->text(), c.read == 2 ? QStringLiteral("当前挑战进度") : QStringLiteral("课件学习进度"));
    }
}

TEST(LearningTaskRow, AFailedTaskRunsItsBarBackToNoughtBeforeTakingTheChallengeAgain)
{
    // The stage brings a clock that moves only when the test advances it, so the run of the bar
    // can be stopped half way.
    Stage stage;
    LearningTaskCell cell;
    QList<bool> actions;
    // Action 1, read 2 and a failed pass are the combination whose press runs the bar back before
    // anything is opened.
    const auto failed = TaskCellObj::cellObjWithData(learningTask(1, 2, MyTaskModel::PassFailed));
    cell.shouldUpdateCellWithObject(failed.get());
    cell.actionBlock = [&](LearningTaskCell *tapped, bool retry) {
        EXPECT_EQ(tapped, &cell);
        actions.append(retry);
    };
    cell.btnTaskType()->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_TRUE(actions.isEmpty()) << "the bar runs back first";
    // Caption and picture change with the press itself, while the action waits for the end of the
    // run.
    EXPECT_EQ(cell.btnActionName()->text(), QStringLiteral("继续挑战"));
    EXPECT_TRUE(sameImage(cell.btnTaskType()->backgroundImage(), QStringLiteral("button_green")));
    EXPECT_TRUE(cell.vProgress()->animate());
    // A small step that leaves the bar above 0, so the second press falls into the run.
    stage.clock().advance(0.2);
    EXPECT_GT(cell.vProgress()->progress(), 0.0);
    cell.btnTaskType()->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_TRUE(actions.isEmpty()) << "a second press meanwhile adds nothing";
    // Together with the 0.2 before, this is enough to end the run. Two presses have then led to a
    // single action, with retry set.
    stage.clock().advance(1);
    EXPECT_EQ(actions, QList<bool>{true});
    EXPECT_DOUBLE_EQ(cell.vProgress()->progress(), 0.0);
    EXPECT_FALSE(cell.vProgress()->animate());

    // Any other task's press acts at once, without retrying.
    cell.btnTaskType()->sendActionsForControlEvents(Control::TouchUpInside);
    // The same cell no longer counts as failed after the run, so this press is reported without
    // the clock moving, and with retry false.
    EXPECT_EQ(actions, (QList<bool>{true, false}));

    // A row given to another task while its bar runs back does not act for the first one.
    const auto again = TaskCellObj::cellObjWithData(learningTask(1, 2, MyTaskModel::PassFailed));
    // A new failed task puts the cell back to 0.6 and to the state in which a press starts the
    // run.
    cell.shouldUpdateCellWithObject(again.get());
    cell.btnTaskType()->sendActionsForControlEvents(Control::TouchUpInside);
    // The reuse happens before the clock has moved, while the action of the first task is still to
    // come.
    cell.prepareForReuse();
    const auto other = TaskCellObj::cellObjWithData(learningTask(2, 1, 1));
    cell.shouldUpdateCellWithObject(other.get());
    // More time than the run took above, so an action still pending would have fired by now. The
    // list keeps the two entries from before.
    stage.clock().advance(2);
    EXPECT_EQ(actions.size(), 2);
}

TEST_F(HomeTest, TheElectivesShowTheFirstTwoCoursesOrTheEmptyRow)
{
    // taskRows counts the header: 3 rows are a header and two tasks, 2 are a header and the empty
    // row. A course id of 0 means that the card has no course.
    const struct
    {
        // A function and not a ready user, because the login must wait until the loop has logged
        // the previous user out.
        std::function<UserModel::Ptr()> login;
        int taskRows;
        qint64 course1;
        qint64 course2;
    } cases[] = {
        {[this] { return loginLi(); }, 20, 113, 114},
        {[this] { return loginHan(); }, 3, 116, 0},
        {[this] { return loginWang(); }, 2, 0, 0},
    };
    for (const auto &c : cases) {
        const UserModel::Ptr user = c.login();
        {
            // The block ends this stage before the logout that follows it, so no home tab is left
            // open while the user changes.
            HomeStage view(c.taskRows);
            auto *row = qobject_cast<RecommandCourseCellObj *>(view.home->model()->objectAtIndexPath(IndexPath::forRow(1, 1)));
            // An empty list still gives this kind of row, with both courses null. The row without
            // data belongs to a failed request, as tested further down.
            ASSERT_TRUE(row);
            EXPECT_EQ(row->course1 ? row->course1->course_id : 0, c.course1);
            EXPECT_EQ(row->course2 ? row->course2->course_id : 0, c.course2);
            auto *cell = qobject_cast<RecommandCourseCell *>(cellAt(view.home->tableView(), IndexPath::forRow(1, 1)));
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->vCourseCell2()->isHidden(), c.course2 == 0);
            // The card must also lose its tap when it has no course; otherwise a press would have
            // no course id to open.
            EXPECT_EQ(cell->vCourseCell1()->hasTapBlock(), c.course1 != 0) << "a card without a course opens nothing";
            if (c.course1 != 0) {
                // A card opens its open course (which hides the tab bar itself).
                cell->vCourseCell1()->sendActionsForControlEvents(Control::TouchUpInside);
                auto *detail = qobject_cast<OpenCourseDetailController *>(view.top());
                ASSERT_TRUE(detail);
                EXPECT_EQ(detail->courseId, QString::number(c.course1));
                EXPECT_EQ(detail->title(), QStringLiteral("课程详情"));
            }
        }
        logout(user);
    }

    loginLi();
    // Has to be in place before the tab is built, since the tab asks for the courses while it
    // opens.
    faults().setFault(QStringLiteral("openCourse/recommend"), CourseDevData::FaultKind::ServerError);
    {
        // The tasks still arrive in full: a failure in one section does not hold the other back.
        // The electives keep their 2 rows, the header and the row that stands for no data.
        HomeStage failed(20);
        EXPECT_TRUE(qobject_cast<CourseNoDataCellObj *>(failed.home->model()->objectAtIndexPath(IndexPath::forRow(1, 1))));
        EXPECT_TRUE(errors().isEmpty()) << "the empty row says it";
    }
    // An object where the list belongs has failed too: the empty row, not a row of no course.
    faults().clearFaults();
    // The object carries the id of a real sample course, so code that took a lone object for a
    // list of one would show course 113 here.
    answerTraining(QStringLiteral("openCourse/recommend"), QJsonObject{{QStringLiteral("course_id"), 113}});
    HomeStage wrong(20);
    EXPECT_TRUE(qobject_cast<CourseNoDataCellObj *>(wrong.home->model()->objectAtIndexPath(IndexPath::forRow(1, 1))));
}

TEST_F(HomeTest, SeeMoreAndTheEmptyRowOpenTheTaskListsAndTheElectives)
{
    loginWang();
    HomeStage view(2);
    auto *empty = qobject_cast<LearningNoDataCell *>(cellAt(view.home->tableView(), IndexPath::forRow(1, 0)));
    ASSERT_TRUE(empty);
    ASSERT_TRUE(qobject_cast<LearningNoDataCellObj *>(view.home->model()->objectAtIndexPath(IndexPath::forRow(1, 0))));
    // Gives an empty list for a screen that is not a segment container, so a page that did not
    // open appears as a mismatch of titles and not as a crash.
    const auto titlesOf = [](ViewController *screen) {
        QStringList titles;
        if (auto *segments = qobject_cast<TopSegController *>(screen)) {
            for (ViewController *child : segments->subViewControllers())
                titles << child->title();
        }
        return titles;
    };

    empty->btnLook()->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_EQ(titlesOf(view.top()), (QStringList{QStringLiteral("选修课"), QStringLiteral("培训班")}));
    EXPECT_TRUE(view.top()->hidesBottomBarWhenPushed());
    auto *segments = qobject_cast<TopSegController *>(view.top());
    EXPECT_TRUE(qobject_cast<CourseCenterController *>(segments->subViewControllers().at(0)));
    EXPECT_TRUE(qobject_cast<MoreTrainingViewController *>(segments->subViewControllers().at(1)));
    view.back();

    auto *electives = qobject_cast<CourseCellHeader *>(cellAt(view.home->tableView(), IndexPath::forRow(0, 1)));
    ASSERT_TRUE(electives);
    EXPECT_EQ(electives->lblTitle()->text(), QStringLiteral("选修推荐"));
    electives->btnAction()->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_EQ(titlesOf(view.top()), (QStringList{QStringLiteral("选修课"), QStringLiteral("培训班")}));
    view.back();

    auto *tasks = qobject_cast<CourseCellHeader *>(cellAt(view.home->tableView(), IndexPath::forRow(0, 0)));
    ASSERT_TRUE(tasks);
    tasks->btnAction()->sendActionsForControlEvents(Control::TouchUpInside);
    view.stage.settle();
    EXPECT_EQ(titlesOf(view.top()), (QStringList{QStringLiteral("学习任务"), QStringLiteral("考试任务"), QStringLiteral("培训班")}));
    // The container opened earlier was left by going back, so the pointer is taken again from the
    // one now on top.
    segments = qobject_cast<TopSegController *>(view.top());
    EXPECT_TRUE(qobject_cast<MyLearningTaskController *>(segments->subViewControllers().at(0)));
    EXPECT_TRUE(qobject_cast<MyExamTaskController *>(segments->subViewControllers().at(1)));
    EXPECT_TRUE(qobject_cast<MyTrainingController *>(segments->subViewControllers().at(2)));
    // All three load their first pages when the container opens.
    auto *learning = qobject_cast<MyLearningTaskController *>(segments->subViewControllers().at(0));
    // The 19 rows come from the learning task list, which is a request of its own: the same user's
    // arrangement on the home tab is empty.
    ASSERT_TRUE(waitUntil([&] { return learning->rowCount() == 19; }));
    // The exam list must have been asked for once, although the test has not chosen its segment.
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("learnArrange/examTask/list")) == 1; }));
    view.stage.settle();
    EXPECT_TRUE(view.stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("home_see_more.png"))));
}

TEST_F(HomeTest, ACachedArrangementThenADifferentOneFromTheNetworkRebuildsTheSection)
{
    loginLi();
    HomeStage view(20);
    MyHomeController *home = view.home;
    QJsonArray fewer;
    // The outer loop runs over the ids so that the new answer comes in this order and not in the
    // server's old one. Three tasks and the header then make 4 rows.
    for (const char *id : {"106", "101", "3001"}) {
        for (const QJsonValue &task : homeData()->arrangements.value(HomeDevData::kLi)) {
            if (task.toObject().value(QStringLiteral("item_id")).toString() == QLatin1String(id))
                fewer.append(task);
        }
    }
    homeData()->arrangements[HomeDevData::kLi] = fewer;

    home->easy_loadData();
    // Read directly after the call, before the network can have answered, so these 20 rows can
    // only come from the stored answer.
    EXPECT_EQ(home->tableView()->numberOfRows(0), 20) << "the stored answer shows at once";
    ASSERT_TRUE(waitUntil([&] { return home->tableView()->numberOfRows(0) == 4; }));
    // Leaves room for an answer handled twice; rows appended a second time would raise the count
    // above 4.
    ControllerTest::nextTurn();
    EXPECT_EQ(home->tableView()->numberOfRows(0), 4) << "no row twice";
    EXPECT_EQ(view.taskRow(1)->data()->item_id, QStringLiteral("106"));
    EXPECT_EQ(view.taskRow(3)->data()->item_id, QStringLiteral("3001"));

    // An object where the list belongs is a failure: the rows stay as the cache gave them.
    answerTraining(QStringLiteral("learnArrange/index/list"), QJsonObject{{QStringLiteral("item_id"), QStringLiteral("101")}});
    // Counted before the reload, so that the wait below recognises this request among the earlier
    // ones.
    const int asked = trainingCount(QStringLiteral("learnArrange/index/list"));
    home->easy_loadData();
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("learnArrange/index/list")) == asked + 1; }));
    // The count rises when the request arrives at the server. The answer still has to be handled
    // before the rows can show that they stayed.
    view.stage.settle();
    EXPECT_EQ(home->tableView()->numberOfRows(0), 4);
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(HomeTest, ALearningRowOpensItsCourseAndTheReturnRefreshesTheRowThatHoldsItNow)
{
    loginLi();
    HomeStage view(20);
    MyHomeController *home = view.home;

    // A row tap opens the course detail without retrying, the tab bar staying.
    tapRow(home->tableView(), IndexPath::forRow(2, 0));
    // A course page opens only when the course has been fetched, so the test waits for it instead
    // of looking right after the tap.
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CourseDetailController *>(view.top()); }));
    auto *detail = qobject_cast<CourseDetailController *>(view.top());
    EXPECT_EQ(detail->course()->course_id.toLongLong(), 102);
    EXPECT_FALSE(detail->isTaskRetry());
    EXPECT_FALSE(detail->hidesBottomBarWhenPushed());

    // Meanwhile the page reloads with the task elsewhere, and the task changes on the server.
    QJsonArray moved = homeData()->arrangements.value(HomeDevData::kLi);
    // Table row 2 is array index 1, because the header takes row 0. Taken out here and appended
    // below, the task ends up in row 19.
    QJsonObject task102 = moved.takeAt(1).toObject();
    task102.insert(QStringLiteral("read_state"), 2);
    task102.insert(QStringLiteral("pass_state"), 2);
    // Comes after the edits because a QJsonObject is a value: changes made to task102 later would
    // not reach the copy in the array.
    moved.append(task102);
    // The rows' figures are the course's own on the server: the course is passed there.
    CourseDevData::Course &course102 = *CourseDevData::of(server()).course(102);
    const CourseDevData::Course kept102 = course102;
    // course102 refers to the server's own entry, so the guard puts the kept copy back on every
    // way out, an early return by an assertion included.
    const auto restore102 = qScopeGuard([&] { course102 = kept102; });
    course102.info.insert(QStringLiteral("status"), 2);
    course102.passWay.insert(QStringLiteral("pass_state"), 2);
    homeData()->arrangements[HomeDevData::kLi] = moved;
    // The single-task answer is read from this list and the rows from the arrangement, so both
    // need the new state. Here the task keeps its index 1; only the arrangement moves it.
    homeData()->studyTasks[HomeDevData::kLi].replace(1, task102);
    // The rows say where the learner stands in the course: passed, on the server.
    CourseDevData::Course *own102 = CourseDevData::of(server()).ownCopy(HomeDevData::kLi, 102);
    ASSERT_TRUE(own102);
    own102->info.insert(QStringLiteral("status"), 2);
    own102->passWay.insert(QStringLiteral("pass_state"), 2);
    home->easy_loadData();
    // Row 19 is the last one, which shows that the reloaded order is on screen and not the stored
    // one, where the task was in row 2.
    ASSERT_TRUE(waitUntil([&] { return view.rowOf(QStringLiteral("102")) == 19; }));
    // The row shows the task under way until the course detail reports back.
    view.taskRow(19)->data()->pass_state = MyTaskModel::PassUnderWay;

    view.back();
    // The state was set by hand to under way, so it can become passed again only through an answer
    // that comes after the return.
    ASSERT_TRUE(waitUntil([&] { return view.taskRow(19)->data()->pass_state == MyTaskModel::Passed; }));
    EXPECT_EQ(lastQuery(QStringLiteral("learnArrange/studyTask/get")).queryItemValue(QStringLiteral("course_id")), QStringLiteral("102"));
    EXPECT_EQ(view.taskRow(2)->data()->item_id, QStringLiteral("104")) << "the row tapped before holds another task now";

    // A failed task's button runs its bar back, then opens the course to take the challenge
    // again.
    const int failedRow = view.rowOf(QStringLiteral("105"));
    auto *failed = qobject_cast<LearningTaskCell *>(cellAt(home->tableView(), IndexPath::forRow(failedRow, 0)));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->btnActionName()->text(), QStringLiteral("重新挑战"));
    // The press does not open the page itself: the bar runs back first and the action follows,
    // which is why the test settles and then waits.
    failed->btnTaskType()->sendActionsForControlEvents(Control::TouchUpInside);
    view.stage.settle();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CourseDetailController *>(view.top()); }));
    // The retry mark tells this way in from the row tap above, which opened the same kind of page
    // without it.
    EXPECT_TRUE(qobject_cast<CourseDetailController *>(view.top())->isTaskRetry());

    // A row whose task has gone by the return refreshes nothing.
    QJsonArray without;
    for (const QJsonValue &task : homeData()->arrangements.value(HomeDevData::kLi)) {
        if (task.toObject().value(QStringLiteral("item_id")).toString() != QLatin1String("105"))
            without.append(task);
    }
    homeData()->arrangements[HomeDevData::kLi] = without;
    home->easy_loadData();
    // The reload happens while the course page still covers the tab, so the row is gone before the
    // return begins.
    ASSERT_TRUE(waitUntil([&] { return view.rowOf(QStringLiteral("105")) == -1; }));
    const int details = trainingCount(QStringLiteral("learnArrange/studyTask/get"));
    view.back();
    // The return still asks for the task once. Its answer then finds no row with that id and must
    // not bring one back.
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("learnArrange/studyTask/get")) == details + 1; }));
    view.stage.settle();
    EXPECT_EQ(view.rowOf(QStringLiteral("105")), -1);

    // A course the service cannot give shows its error at once and opens nothing.
    faults().setFault(QStringLiteral("course/getInfo"), CourseDevData::FaultKind::ServerError);
    tapRow(home->tableView(), IndexPath::forRow(1, 0));
    // A page that stays shut gives nothing to wait for, so the error log serves as the signal.
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    EXPECT_EQ(errors().last(), QStringLiteral("服务器内部错误"));
    EXPECT_EQ(view.top(), home);
}

TEST_F(HomeTest, AnExamPassedElsewhereIsShownOnTheRowsOnTheWayBack)
{
    loginLi();
    HomeStage view(20);
    const int lists = trainingCount(QStringLiteral("learnArrange/index/list"));
    // Gives an empty text when the exam has no row: rowOf then returns -1, and row 0 is the
    // header.
    const auto lineOf = [&view](const QString &examId) {
        const int row = view.rowOf(examId);
        return row > 0 ? view.taskRow(row)->data()->guid : QString();
    };
    ASSERT_EQ(lineOf(QStringLiteral("3001")), QStringLiteral("考试进行中，快去参加吧"));
    // Coming back without a pass asks nothing again.
    view.navigation->pushViewController(new ViewController, false);
    view.stage.settle();
    view.back();
    // Going back has already settled the stage, so a request set off by the return would have
    // raised the count.
    EXPECT_EQ(trainingCount(QStringLiteral("learnArrange/index/list")), lists);

    // The exam passed on a page above the tab, as the exam page does it: the rows are asked for
    // again on the way back, and the exam's row says it is passed.
    view.navigation->pushViewController(new ViewController, false);
    view.stage.settle();
    // Sends one request the way a web page inside the app does and waits for its answer. The
    // answer stays invalid until the callback stores a value, and that is what the wait looks at;
    // the callback refers to this local, so the function must not return earlier.
    const auto send = [](const QString &path, const QVariantMap &param) {
        QVariant answer;
        auto request = H5ReqInfo::initWithH5Data({{QStringLiteral("method"), QStringLiteral("post")},
                                                  {QStringLiteral("path"), path},
                                                  {QStringLiteral("param"), param}},
                                                 [&answer](const QVariant &value) { answer = value; });
        request->start();
        EXPECT_TRUE(waitUntil([&] { return answer.isValid(); }));
        return answer.toMap();
    };
    // The start comes first because its answer holds the attempt id that the submission has to
    // name.
    const QVariantMap started = send(QStringLiteral("examtask/attempt/start"), {{QStringLiteral("examtask_id"), 3001}});
    const QVariantMap result =
        send(QStringLiteral("examtask/paper/submit"),
             {{QStringLiteral("examtask_id"), 3001},
              {QStringLiteral("attempt_id"), started.value(QStringLiteral("attempt_id"))},
              {QStringLiteral("answers"), ExamDevState::answersWorth(QuestionSamples::examPaper(3001), 100).toVariantMap()}});
    // The rest of the test needs a real pass on the server; the whole answer is printed if the
    // paper was not passed.
    ASSERT_TRUE(result.value(QStringLiteral("passed")).toBool()) << QJsonDocument::fromVariant(result).toJson().toStdString();
    // The submission only changes the server. No exam page is open here to announce the pass, so
    // the test posts the notification itself.
    NotificationCenter::defaultCenter()->post(H5ExamPassedNotification, nullptr, result);
    view.back();
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("learnArrange/index/list")) > lists; }));
    // Waits for the text and not only for the request, since a reload can show the stored answer,
    // with the old line, before the new one.
    EXPECT_TRUE(waitUntil([&] { return lineOf(QStringLiteral("3001")) == QStringLiteral("考试已通过"); }))
        << lineOf(QStringLiteral("3001")).toStdString();
}

// A courseware studied and a challenge passed on the pages above the tab: on the way back the
// learning rows say what the service says of the courses now, in place.
TEST_F(HomeTest, StudyAndAPassedChallengeAreShownOnTheRowsOnTheWayBack)
{
    loginLi();
    CourseDevData &courses = CourseDevData::of(server());
    const qint64 li = HomeDevData::kLi;
    // Takes the first courseware of the first chapter from the server's own data, so the id always
    // belongs to course 101.
    const QString firstNode = courses.course(101)->chapters.at(0).toObject().value(QStringLiteral("chapter_node_list"))
                                  .toArray().at(0).toObject().value(QStringLiteral("node_id")).toString();
    const CourseDevData::Course challenged = *courses.course(104);
    // Undoes both changes to the server's data, the read mark and the passed course, even when an
    // assertion ends the test early.
    const auto restore = qScopeGuard([&] {
        courses.readNodes[li].remove(firstNode);
        *courses.course(104) = challenged;
    });
    HomeStage view(20);
    // A missing row gives -1 for both states, which differs from the states expected below and so
    // cannot pass for one of them.
    const auto stateOf = [&view](const QString &courseId) {
        const int row = view.rowOf(courseId);
        return row > 0 ? std::pair(view.taskRow(row)->data()->read_state, view.taskRow(row)->data()->pass_state)
                       : std::pair(qint64(-1), qint64(-1));
    };
    // Both starting states are pinned down first; otherwise the later waits could succeed without
    // anything having changed.
    ASSERT_EQ(stateOf(QStringLiteral("101")).first, MyTaskModel::ReadNotStarted);
    ASSERT_EQ(stateOf(QStringLiteral("104")).second, MyTaskModel::PassUnderWay);

    // A courseware read as the player reports it.
    view.navigation->pushViewController(new ViewController, false);
    view.stage.settle();
    bool read = false;
    CourseWareManager::shareCourseWareManager()->markReadCourseId(
        qint64(101), firstNode, [&read](RequestOperation *, const ResponseObject &) { read = true; }, nullptr);
    // The tab must not return before the report is answered, or its question to the service could
    // overtake the report and bring the old state.
    ASSERT_TRUE(waitUntil([&] { return read; }));
    view.back();
    EXPECT_TRUE(waitUntil([&] { return stateOf(QStringLiteral("101")).first == MyTaskModel::ReadUnderWay; }))
        << stateOf(QStringLiteral("101")).first;

    // The pass way's challenge passed, as its page reports it.
    view.navigation->pushViewController(new ViewController, false);
    view.stage.settle();
    // The server is changed before the notification goes out, because the rows take their state
    // from the service when the tab returns.
    courses.course(104)->info.insert(QStringLiteral("status"), 2);
    QJsonObject passWay = courses.course(104)->passWay;
    passWay.insert(QStringLiteral("pass_state"), 2);
    courses.course(104)->passWay = passWay;
    // Carries the course id and no state, so the row can learn of the pass only by asking.
    NotificationCenter::defaultCenter()->post(QZNotiCoursePassed, nullptr, {{QStringLiteral("course_id"), 104}});
    const int rows = view.home->tableView()->numberOfRows(1);
    view.back();
    EXPECT_TRUE(waitUntil([&] { return stateOf(QStringLiteral("104")).second == MyTaskModel::Passed; }))
        << stateOf(QStringLiteral("104")).second;
    EXPECT_EQ(view.home->tableView()->numberOfRows(1), rows) << "the electives stay as they are";
}

TEST_F(HomeTest, ExamAndTrainingRowsOpenThePagesTheirActionsName)
{
    // The one item id serves as exam id and as class id, depending on the type.
    const auto taskOf = [](qint64 type, qint64 action) {
        MyTaskModel task;
        task.type = type;
        task.action_type = action;
        task.item_id = QStringLiteral("3004");
        task.item_name = QStringLiteral("服务礼仪考试");
        return task;
    };
    // A null page means that the action opens nothing. Exams (type 2) have pages for actions 1, 3
    // and 4, classes (type 3) for 3 and 5. A learning task (type 1) gets none here, as its course
    // has to be fetched first.
    const struct
    {
        qint64 type, action;
        const char *page;
    } cases[] = {
        {2, 1, "ExamStartController"}, {2, 3, "ExamDetailController"}, {2, 4, "MyExamRankController"},
        {2, 2, nullptr}, {2, 5, nullptr}, {3, 3, "TrainingDetailViewController"},
        {3, 5, "StudentListViewController"}, {3, 1, nullptr}, {3, 2, nullptr}, {3, 4, nullptr}, {1, 3, nullptr},
    };
    for (const auto &c : cases) {
        // The page is not put on a stack, so the test owns it and must delete it.
        std::unique_ptr<ViewController> page(TaskPages::actionPage(taskOf(c.type, c.action)));
        // fromLatin1 of a null pointer gives a null string, which equals the default one. The
        // cases without a page therefore need no branch of their own.
        EXPECT_EQ(page ? QString::fromLatin1(page->metaObject()->className()) : QString(), QString::fromLatin1(c.page))
            << c.type << "/" << c.action;
    }
    // The detail page goes by the type and not by the action: exam action 2 and class action 1
    // have no page above, yet both have a detail page.
    std::unique_ptr<ViewController> exam(TaskPages::detailPage(taskOf(2, 2)));
    ASSERT_TRUE(qobject_cast<ExamDetailController *>(exam.get()));
    EXPECT_EQ(qobject_cast<ExamDetailController *>(exam.get())->examId().toLongLong(), 3004);
    std::unique_ptr<ViewController> klass(TaskPages::detailPage(taskOf(3, 1)));
    ASSERT_TRUE(qobject_cast<TrainingDetailViewController *>(klass.get()));
    EXPECT_EQ(qobject_cast<TrainingDetailViewController *>(klass.get())->training_id, QStringLiteral("3004"));
    EXPECT_EQ(qobject_cast<TrainingDetailViewController *>(klass.get())->training_name, QStringLiteral("服务礼仪考试"));

    // On the home tab: the button of an exam to see opens its detail, one to grab coins
    // nothing; a tap on the class row opens the class, each without the tab bar.
    loginLi();
    HomeStage view(20);
    auto *detailRow = qobject_cast<ExamTaskCell *>(cellAt(view.home->tableView(), IndexPath::forRow(view.rowOf(QStringLiteral("3004")), 0)));
    ASSERT_TRUE(detailRow);
    detailRow->btnTaskType()->sendActionsForControlEvents(Control::TouchUpInside);
    // Looked at without waiting, since an exam page opens within the press, unlike a course page.
    ASSERT_TRUE(qobject_cast<ExamDetailController *>(view.top()));
    EXPECT_EQ(qobject_cast<ExamDetailController *>(view.top())->examId().toLongLong(), 3004);
    EXPECT_TRUE(view.top()->hidesBottomBarWhenPushed());
    view.back();
    auto *coinsRow = qobject_cast<ExamTaskCell *>(cellAt(view.home->tableView(), IndexPath::forRow(view.rowOf(QStringLiteral("3003")), 0)));
    ASSERT_TRUE(coinsRow);
    coinsRow->btnTaskType()->sendActionsForControlEvents(Control::TouchUpInside);
    // The press on the coins leaves the tab on top; the row has a button, but its action names no
    // page.
    EXPECT_EQ(view.top(), view.home);
    tapRow(view.home->tableView(), IndexPath::forRow(view.rowOf(QStringLiteral("307")), 0));
    ASSERT_TRUE(qobject_cast<TrainingDetailViewController *>(view.top()));
    EXPECT_EQ(qobject_cast<TrainingDetailViewController *>(view.top())->training_id, QStringLiteral("307"));
    EXPECT_TRUE(view.top()->hidesBottomBarWhenPushed());
}

TEST_F(HomeTest, TheBadgesFollowTheirFlagsAndTheButtonsOpenTheirPages)
{
    loginLi();
    HomeStage view(20);
    MyHomeController *home = view.home;
    // Any of the three message flags lights the message badge, and untake_welfare alone the
    // daily-task badge. The order matters too: the daily badge must go out after the third case
    // and the message badge in the last one, which has no flags.
    const struct
    {
        QJsonObject flags;
        bool message;
        bool daily;
    } cases[] = {
        {{{"to_answer_msg", true}}, true, false},
        {{{"untake_welfare", true}}, false, true},
        {{{"system_msg", true}, {"untake_welfare", true}}, true, true},
        {{{"announcement_msg", true}}, true, false},
        {{}, false, false},
    };
    for (const auto &c : cases) {
        trainingData()->newMessageFlags[HomeDevData::kLi] = c.flags;
        const int asked = received(QStringLiteral("announcement/hasNewMsg"));
        home->checkHasNewMsg();
        ASSERT_TRUE(waitUntil([&] { return received(QStringLiteral("announcement/hasNewMsg")) == asked + 1; }));
        // The wait above ends when the request arrives; this one ends when the answer has reached
        // both badges.
        EXPECT_TRUE(waitUntil([&] {
            return home->btnNewMsg()->isBadgeShown() == c.message && home->btnDailyTask()->isBadgeShown() == c.daily;
        })) << QJsonDocument(c.flags).toJson().constData();
    }
    // A failed check changes nothing and says nothing.
    trainingData()->newMessageFlags[HomeDevData::kLi] = QJsonObject{{QStringLiteral("qa_msg"), true}};
    home->checkHasNewMsg();
    // The badge is lit before the failing check, so a failure that cleared it would be noticed.
    ASSERT_TRUE(waitUntil([&] { return home->btnNewMsg()->isBadgeShown(); }));
    // Stays in place for the rest of the test, which needs no further good answer from this path.
    answerAccount("GET", QStringLiteral("announcement/hasNewMsg"), 500, QJsonObject{{QStringLiteral("message"), QStringLiteral("服务器内部错误")}});
    const int asked = received(QStringLiteral("announcement/hasNewMsg"));
    home->checkHasNewMsg();
    ASSERT_TRUE(waitUntil([&] { return received(QStringLiteral("announcement/hasNewMsg")) == asked + 1; }));
    view.stage.settle();
    EXPECT_TRUE(home->btnNewMsg()->isBadgeShown());
    EXPECT_TRUE(errors().isEmpty());
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), 0);

    // The message button opens the messages; the daily-task button the welfare page once
    // there is one; the badge opens nothing.
    home->btnNewMsg()->btnAction()->sendActionsForControlEvents(Control::TouchUpInside);
    ASSERT_TRUE(qobject_cast<AnnouncementHomeController *>(view.top()));
    EXPECT_TRUE(view.top()->hidesBottomBarWhenPushed());
    view.back();
    // No welfare page has been registered yet, so the press has nothing to open and the tab stays
    // on top.
    home->btnDailyTask()->btnAction()->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_EQ(view.top(), home);
    ScreenHooks::shared().welfare = [] { return new ControllerTest::LoggingScreen(QStringLiteral("福利"), nullptr); };
    home->btnDailyTask()->btnAction()->sendActionsForControlEvents(Control::TouchUpInside);
    // The hooks are shared by the whole process, so this one is cleared straight after the press,
    // before an assertion can end the test and leave it for the next.
    ScreenHooks::shared().welfare = nullptr;
    ASSERT_EQ(view.top()->title(), QStringLiteral("福利"));
    EXPECT_TRUE(view.top()->hidesBottomBarWhenPushed());
    view.back();
    // Calls the tap handler directly; the user's panel takes the tap and opens no page.
    home->vUsrInfo()->handleTapGes();
    EXPECT_EQ(view.top(), home);
}

TEST(TaskRowsInPlace, TheExamRowWritesItsTimesAndThePassStripItsStages)
{
    // An exam row without dates leaves its labels empty; one with dates writes them to the
    // minute.
    ExamTaskCell exam;
    // The end time is left unset, and an invalid date must give an empty label instead of some
    // default date.
    auto dated = MyTaskModel::create();
    dated->type = MyTaskModel::ExamTask;
    dated->action_type = 4;
    dated->start_time = QDateTime(QDate(2016, 5, 3), QTime(8, 30));
    exam.shouldUpdateCellWithObject(TaskCellObj::cellObjWithData(dated).get());
    EXPECT_EQ(exam.lblStartTime()->text(), QStringLiteral("2016-05-03 08:30"));
    EXPECT_TRUE(exam.lblEndTime()->text().isEmpty());
    EXPECT_EQ(exam.btnTaskType()->accessibilityLabel(), QStringLiteral("排名"));
    // Reused for a task whose action has no picture, the row shows none of the one before.
    exam.prepareForReuse();
    // No picture belongs to action 7. The cell has just shown the one for action 4, so a reuse
    // that cleared nothing would keep it.
    dated->action_type = 7;
    exam.shouldUpdateCellWithObject(TaskCellObj::cellObjWithData(dated).get());
    EXPECT_TRUE(exam.btnTaskType()->image().isNull());

    LearningTaskPassAdapter none;
    EXPECT_EQ(none.expandViewNumberOfViews(), 0);
    // The values come as a number or as text, and as a bool or the word "false"; both forms must
    // be read alike. The third stage has an unknown type and no status.
    auto stages = std::make_shared<LearningTaskPassAdapter>(QVariantList{
        QVariantMap{{QStringLiteral("info_type"), 1}, {QStringLiteral("info_status"), true}},
        QVariantMap{{QStringLiteral("info_type"), QStringLiteral("4")}, {QStringLiteral("info_status"), QStringLiteral("false")}},
        QVariantMap{{QStringLiteral("info_type"), 9}},
    });
    // The stage chooses the picture and the status its ending: type 1 passed gives icon_xue_s1,
    // type 4 not passed gives icon_ji_s2.
    EXPECT_EQ(stages->imageNameAt(0), QStringLiteral("icon_xue_s1"));
    EXPECT_EQ(stages->imageNameAt(1), QStringLiteral("icon_ji_s2"));
    EXPECT_TRUE(stages->imageNameAt(2).isEmpty());
    ExpandView strip(QRectF(0, 0, 200, 24));
    strip.setDataSource(stages);
    // The second round reloads the same strip, so views left over from the first would raise the
    // count or shift the gap.
    for (int pass = 0; pass < 2; ++pass) {
        strip.reloadData();
        strip.layoutIfNeeded();
        // The stage of unknown type has no picture but still takes its place, which makes three
        // views and not two.
        ASSERT_EQ(strip.viewsUseing().size(), 3);
        EXPECT_DOUBLE_EQ(strip.viewsUseing().at(1)->frame().x() - strip.viewsUseing().at(0)->frame().right(),
                         LearningTaskPassAdapter::padding);
    }
}

// A learning row's guide line says the step its button offers: a row whose challenge is open
// or failed does not still ask for the coursewares to be read first.
TEST_F(HomeTest, ALearningRowsGuideFollowsTheStepItsButtonOffers)
{
    loginLi();
    HomeStage view(20);
    MyHomeController *home = view.home;
    // Keyed by the button's caption; starting and going on with a challenge share one line. A
    // passed task is not looked up here, since its line goes by the pass state.
    const QHash<QString, QString> guideOfCaption{{QStringLiteral("开始学习"), QStringLiteral("开始学习课件，学完即可挑战")},
                                                 {QStringLiteral("继续学习"), QStringLiteral("完成课件学习后即可挑战")},
                                                 {QStringLiteral("开始挑战"), QStringLiteral("课件已学完，继续挑战吧")},
                                                 {QStringLiteral("继续挑战"), QStringLiteral("课件已学完，继续挑战吧")},
                                                 {QStringLiteral("重新挑战"), QStringLiteral("挑战失败，可以重新挑战")}};
    QSet<QString> captions;
    // Runs over the header as well: its cell is of another class, so the cast gives null and the
    // row is skipped, as are those of exams and classes.
    for (int row = 0; row < 20; ++row) {
        auto *cell = qobject_cast<LearningTaskCell *>(cellAt(home->tableView(), IndexPath::forRow(row, 0)));
        // The cell is tested first because taskRow gives null for the header. Other actions are
        // left out, as their captions are not in the table above.
        if (!cell || view.taskRow(row)->data()->action_type != 1)
            continue;
        const QString caption = cell->btnActionName()->text();
        captions.insert(caption);
        // The pass is asked first: a task that is read and passed still offers 开始挑战, and the table
        // would wrongly expect the line for an open challenge.
        const QString expected = view.taskRow(row)->data()->pass_state == MyTaskModel::Passed
                                     ? QStringLiteral("已通过，可以随时复习课件")
                                     : guideOfCaption.value(caption);
        EXPECT_EQ(cell->lblGuid()->text().trimmed(), expected) << "row " << row << ": " << caption.toStdString();
    }
    // The loop would also succeed if it had skipped every row, so the captions collected must show
    // that the failed and the unread rows were really compared.
    EXPECT_TRUE(captions.contains(QStringLiteral("重新挑战"))) << "a row whose challenge failed is among them";
    EXPECT_TRUE(captions.contains(QStringLiteral("开始学习")) || captions.contains(QStringLiteral("继续学习")));
}
