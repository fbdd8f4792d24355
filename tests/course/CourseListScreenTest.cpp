/*
 * Drives the list of courses to learn as a user would: the screen comes from the screen hook, is
 * put on a stage, and is then paged, made to fail, paged again and refreshed. Each step is checked
 * twice, by the rows in the table and by the cursor in the last request the server received.
 */
#include "CourseFixture.h"

#include "platform/controllers/ControllerTestSupport.h"
#include "platform/ui/UiTestSupport.h"

#include "core/hooks/ScreenHooks.h"
#include "coursescreens/screens/CourseListController.h"
#include "coursescreens/screens/CourseScreensStartup.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "toolkit/list/KWTitleCellObject.h"

#include <gtest/gtest.h>

namespace {

class CourseListScreen : public CourseTest
{
protected:
    QStringList rowTitles(CourseListController *list) const
    {
        QStringList titles;
        TableView *table = list->tableView();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            // Rows backed by another kind of object are skipped, so the result can be shorter than
            // the table.
            if (auto *object = dynamic_cast<KWTitleCellObject *>(list->model()->objectAtIndexPath(IndexPath{0, row})))
                titles.append(object->title());
        }
        return titles;
    }
};

} // namespace

TEST_F(CourseListScreen, ShowsTheCoursesToLearnAndPagesWithLoadMore)
{
    loginLi();
    installCourseScreenHooks();
    EXPECT_FALSE(ScreenHooks::shared().courseList(1)) << "only the list of courses to learn exists";
    auto *list = qobject_cast<CourseListController *>(ScreenHooks::shared().courseList(0));
    ASSERT_TRUE(list);
    // The hooks are shared by the whole process; emptying them keeps later tests from finding this
    // screen's.
    ScreenHooks::shared() = {};
    EXPECT_EQ(trainingCount(QStringLiteral("course/list")), 0) << "nothing is asked before it shows";

    ControllerTest::Stage stage;
    stage.setRoot(list);
    stage.settle();
    EXPECT_EQ(list->title(), QStringLiteral("待学课程"));
    ASSERT_TRUE(waitUntil([&] { return list->tableView()->numberOfRows(0) == 20; }));
    EXPECT_EQ(rowTitles(list).first(), QStringLiteral("高效沟通技巧"));
    const QString cursor = lastQuery(QStringLiteral("course/list")).queryItemValue("last_item_id");
    EXPECT_EQ(cursor, QStringLiteral("0"));
    TableView *table = list->tableView();
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));

    // A failed page asks for the same page again.
    data().setFault(QStringLiteral("course/list"), CourseDevData::FaultKind::ServerError);
    ScrollViewRefresh::footer(table)->trigger();
    // The wait is on the footer, because the row count stays at 20 after a failure and would prove
    // nothing.
    ASSERT_TRUE(waitUntil([&] { return !ScrollViewRefresh::isFooterRefreshing(table); }));
    EXPECT_EQ(table->numberOfRows(0), 20);
    const QString failedCursor = lastQuery(QStringLiteral("course/list")).queryItemValue("last_item_id");
    EXPECT_NE(failedCursor, QStringLiteral("0"));

    data().clearFaults();
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 24; }));
    // The retry must carry the failed request's cursor; one moved on by the failure would skip
    // rows.
    EXPECT_EQ(lastQuery(QStringLiteral("course/list")).queryItemValue("last_item_id"), failedCursor);
    EXPECT_EQ(rowTitles(list).last(), QStringLiteral("信息安全意识"));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table)) << "a short page is the last";
    EXPECT_FALSE(ScrollViewRefresh::isFooterRefreshing(table));

    // Pulling down starts again from the first page.
    ScrollViewRefresh::header(table)->trigger();
    // Falling from 24 rows to 20 shows that the first page replaces the rows instead of being
    // added to them.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 20; }));
    EXPECT_FALSE(ScrollViewRefresh::isHeaderRefreshing(table));
    stage.settle();
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("course-list.png")));
}
