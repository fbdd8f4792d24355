/*
 * Exercises the paged learning and exam task lists, from loading and footer state to the pages
 * their rows and buttons open. Each test shapes the server's data or faults, lets a list
 * controller load, and waits on its row count or model objects before checking cells and
 * navigation. Pages hold twenty rows, and a shorter page marks the end of the list and hides the
 * footer. Changes to the server's data show only after the next request, so they come before the
 * load that should pick them up.
 */
#include "HomeFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "coursescreens/screens/CourseDetailController.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/HomeDevData.h"
#include "exam/data/MyTaskModel.h"
#include "exam/screens/ExamDetailController.h"
#include "training/screens/ExamTaskCell.h"
#include "training/screens/LearningTaskCell.h"
#include "home/screens/MyExamTaskController.h"
#include "home/screens/MyLearningTaskController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "training/screens/TaskCellObj.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// Reads the task from the model, not from a cell, so the row need not be scrolled into view. The
// result is null when the row holds no TaskCellObj; callers use it at once, so ask only for rows
// that are loaded.
MyTaskModel::Ptr taskAt(TaskListController *list, int row)
{
    auto *object = qobject_cast<TaskCellObj *>(list->model()->objectAtIndexPath(IndexPath::forRow(row, 0)));
    return object ? object->data() : nullptr;
}

} // namespace

TEST_F(HomeTest, TheLearningTasksComeTwentyAtATimeAndAFailedPageIsAskedAgain)
{
    loginLi();
    Stage stage;
    auto *list = new MyLearningTaskController;
    push(stage, list);
    ASSERT_TRUE(waitUntil([&] { return list->rowCount() == 20; }));
    TableView *table = list->tableView();
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table)) << "a full page may have more behind it";
    EXPECT_TRUE(qobject_cast<LearningTaskCell *>(cellAt(table, IndexPath::forRow(0, 0))));

    // The fault stays on this address until clearFaults(), so the second page fails first and the
    // same call succeeds afterwards.
    faults().setFault(QStringLiteral("learnArrange/studyTask/list"), CourseDevData::FaultKind::ServerError);
    list->easy_loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    EXPECT_EQ(errors().last(), QStringLiteral("服务器内部错误"));
    // A failed page leaves the loaded rows alone.
    EXPECT_EQ(list->rowCount(), 20);
    faults().clearFaults();
    list->easy_loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return list->rowCount() == 27; }));
    // The retry must ask for page 2, not 3: the failed attempt may not advance the page number.
    // Its 7 rows bring 20 to 27, and being fewer than 20 they hide the footer.
    EXPECT_EQ(lastQuery(QStringLiteral("learnArrange/studyTask/list")).queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));

    // A pull-down asks for the first page again and replaces every row.
    list->easy_loadData();
    ASSERT_TRUE(waitUntil([&] { return list->rowCount() == 20; }));
    EXPECT_EQ(lastQuery(QStringLiteral("learnArrange/studyTask/list")).queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    table->setContentOffset(QPointF(0, 0));
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("home_learning_tasks.png"))));
}

TEST_F(HomeTest, AShortFirstPageHidesTheFooterAndAnEmptyOneSaysSo)
{
    const struct
    {
        // The login is a function so that it runs only when its case is reached; the second case
        // empties the user's tasks just before logging in.
        std::function<UserModel::Ptr()> login;
        int rows;
    } cases[] = {
        {[this] { return loginWang(); }, 19},
        // Han's one task taken away: an empty list.
        {[this] {
             homeData()->studyTasks[HomeDevData::kHan] = QJsonArray();
             return loginHan();
         },
         0},
    };
    for (const auto &c : cases) {
        const UserModel::Ptr user = c.login();
        {
            // The inner block ends the stage before the logout, so the list is not on it when the
            // user changes.
            Stage stage;
            auto *list = new MyLearningTaskController;
            push(stage, list);
            // A row count of 0 also holds before any reply, so the wait includes the request count
            // and the hidden footer to tell a loaded empty list from one still loading.
            ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("learnArrange/studyTask/list")) > 0 && list->rowCount() == c.rows
                                               && ScrollViewRefresh::isFooterHidden(list->tableView()); }));
            EXPECT_EQ(list->tableView()->backgroundView() != nullptr, c.rows == 0) << "the empty-list hint";
        }
        logout(user);
    }
}

TEST_F(HomeTest, ALearningTaskOpenedFromItsButtonRefreshesItsOwnRowOnReturn)
{
    loginLi();
    Stage stage;
    auto *list = new MyLearningTaskController;
    NavigationController *navigation = push(stage, list);
    ASSERT_TRUE(waitUntil([&] { return list->rowCount() == 20; }));
    const auto back = [&] {
        ViewControllerAutoBackBarItem::goBack(navigation->topViewController(), nullptr);
        stage.settle();
    };
    // Serves both as the wait condition and as access to the page: it is null until a course
    // detail is on top.
    const auto detailShown = [&] { return qobject_cast<CourseDetailController *>(navigation->topViewController()); };

    // A row tap first: its row becomes the current one.
    tapRow(list->tableView(), IndexPath::forRow(2, 0));
    ASSERT_TRUE(waitUntil(detailShown));
    EXPECT_FALSE(detailShown()->isTaskRetry());
    // Row 2 is now the remembered row, so the button below has to move it to row 4 by itself; a
    // leftover 2 would show that only row taps record it.
    EXPECT_EQ(list->currentIdx(), IndexPath::forRow(2, 0));
    back();

    // Then the failed task at row 4 (course 105) by its button: the challenge again.
    auto *failed = qobject_cast<LearningTaskCell *>(cellAt(list->tableView(), IndexPath::forRow(4, 0)));
    ASSERT_TRUE(failed);
    ASSERT_EQ(failed->task()->item_id, QStringLiteral("105"));
    failed->btnTaskType()->sendActionsForControlEvents(Control::TouchUpInside);
    stage.settle();
    ASSERT_TRUE(waitUntil(detailShown));
    EXPECT_TRUE(detailShown()->isTaskRetry());
    EXPECT_EQ(list->currentIdx(), IndexPath::forRow(4, 0));

    // Meanwhile the list reloads with the task first, and the task is passed on the server.
    QJsonArray tasks = homeData()->studyTasks.value(HomeDevData::kLi);
    QJsonObject passed = tasks.takeAt(4).toObject();
    passed.insert(QStringLiteral("pass_state"), 2);
    tasks.prepend(passed);
    // The rows' figures are the course's own on the server: the course is passed there.
    CourseDevData::Course &course105 = *CourseDevData::of(server()).course(105);
    const CourseDevData::Course kept105 = course105;
    // The guard puts the course back on every way out of the test, including an early return from
    // a failed assertion.
    const auto restore105 = qScopeGuard([&] { course105 = kept105; });
    course105.info.insert(QStringLiteral("status"), 2);
    course105.passWay.insert(QStringLiteral("pass_state"), 2);
    homeData()->studyTasks[HomeDevData::kLi] = tasks;
    CourseDevData::Course *own105 = CourseDevData::of(server()).ownCopy(HomeDevData::kLi, 105);
    ASSERT_TRUE(own105);
    own105->info.insert(QStringLiteral("status"), 2);
    own105->passWay.insert(QStringLiteral("pass_state"), 2);
    list->easy_loadData();
    ASSERT_TRUE(waitUntil([&] { return taskAt(list, 0)->item_id == QLatin1String("105"); }));
    // The reload has already brought the passed state, so it is set back on the client. Only a
    // refresh on return can then turn it to Passed, which is what the wait after back() looks for.
    taskAt(list, 0)->pass_state = MyTaskModel::PassUnderWay;
    back();
    ASSERT_TRUE(waitUntil([&] { return taskAt(list, 0)->pass_state == MyTaskModel::Passed; }));
    EXPECT_EQ(taskAt(list, 4)->item_id, QStringLiteral("104")) << "the row of the tap holds another task now";
    // Still under way: the refresh has to find its task in the list, and must not write to the row
    // number remembered from the tap.
    EXPECT_EQ(taskAt(list, 4)->pass_state, MyTaskModel::PassUnderWay);
}

TEST_F(HomeTest, TheExamTasksOpenTheirDetailAndTheirButtonsTheirPages)
{
    loginLi();
    Stage stage;
    auto *list = new MyExamTaskController;
    NavigationController *navigation = push(stage, list);
    ASSERT_TRUE(waitUntil([&] { return list->rowCount() == 20; }));
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(list->tableView()));
    list->easy_loadMoreData();
    // The second page brings 8 more exams, fewer than twenty, so the footer goes.
    ASSERT_TRUE(waitUntil([&] { return list->rowCount() == 28; }));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(list->tableView()));

    list->tableView()->setContentOffset(QPointF(0, 0));
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("home_exam_tasks.png"))));
    auto *first = qobject_cast<ExamTaskCell *>(cellAt(list->tableView(), IndexPath::forRow(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lblTitle()->text(), QStringLiteral("安全生产月度考试"));
    tapRow(list->tableView(), IndexPath::forRow(0, 0));
    // The detail is expected on top as soon as the tap returns, so there is no wait.
    ASSERT_TRUE(qobject_cast<ExamDetailController *>(navigation->topViewController()));
    EXPECT_EQ(qobject_cast<ExamDetailController *>(navigation->topViewController())->examId().toLongLong(), 3001);
    EXPECT_TRUE(navigation->topViewController()->hidesBottomBarWhenPushed());
    // The list has to be on top again before the button of another row is used.
    ViewControllerAutoBackBarItem::goBack(navigation->topViewController(), nullptr);
    stage.settle();

    // The exam centre's third sample is marked: its button opens the ranking.
    auto *ranked = qobject_cast<ExamTaskCell *>(cellAt(list->tableView(), IndexPath::forRow(5, 0)));
    ASSERT_TRUE(ranked);
    ranked->btnTaskType()->sendActionsForControlEvents(Control::TouchUpInside);
    // Compared by class name, which needs no declaration of the ranking controller here and
    // accepts only that exact class.
    EXPECT_STREQ(navigation->topViewController()->metaObject()->className(), "MyExamRankController");
}
