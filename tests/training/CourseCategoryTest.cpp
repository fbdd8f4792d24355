/*
 * Walks from the list of course categories into the tabs of a chosen category and back. The list
 * loads its rows from the test server after it first appears, so the test waits for them before it
 * reads or taps. Tapping a row opens a tab screen whose two children, hottest first and newest
 * second, carry the row's type code, and the hottest list sends that code in its own request.
 */
#include "TrainingFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "platform/controllers/NavigationController.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "training/data/CourseCategoryModel.h"
#include "training/screens/CourseCategoryCell.h"
#include "training/screens/CourseCategoryListController.h"
#include "training/screens/CourseCategoryTabController.h"
#include "training/screens/OpenCourseHotController.h"
#include "training/screens/OpenCourseNewController.h"

#include <gtest/gtest.h>

TEST_F(TrainingTest, CourseCategoriesLeadToEachTypesHottestThenNewestCourses)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *categories = CourseCategoryListController::loadFromSB();
    NavigationController *navigation = push(stage, categories);
    TableView *table = categories->tableView();
    // The first appearance comes before the answer: the empty hint shows under the rows.
    EXPECT_TRUE(showsText(table->backgroundView(), QStringLiteral("暂时没有内容")));
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 3; }));
    QStringList names;
    // The cast is unchecked, so row 0 to 2 of this section must be category cells.
    for (int row = 0; row < 3; ++row)
        names << static_cast<CourseCategoryCell *>(table->cellForRow(IndexPath::forRow(row, 0)))->lblName()->text();
    EXPECT_EQ(names, (QStringList{QStringLiteral("管理"), QStringLiteral("通用"), QString()}));
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("course_categories.png"))));

    // Row 2 has a code but no name: its tabs must still open, with an empty title and the right
    // code.
    const struct
    {
        int row;
        QString code;
        QString title;
    } types[] = {{0, QStringLiteral("GL"), QStringLiteral("管理")}, {2, QStringLiteral("QT"), QString()}};
    for (const auto &type : types) {
        UiTest::click(table->cellForRow(IndexPath::forRow(type.row, 0)));
        stage.settle();
        auto *tabs = qobject_cast<CourseCategoryTabController *>(navigation->topViewController());
        ASSERT_TRUE(tabs) << type.row;
        EXPECT_EQ(tabs->title(), type.title);
        const QList<ViewController *> children = tabs->viewControllers();
        ASSERT_EQ(children.size(), 2);
        auto *hottest = qobject_cast<OpenCourseHotController *>(children.at(0));
        auto *newest = qobject_cast<OpenCourseNewController *>(children.at(1));
        ASSERT_TRUE(hottest && newest);
        EXPECT_EQ(hottest->courseTypeCode, type.code);
        EXPECT_EQ(newest->courseTypeCode, type.code);
        // One category is enough to follow the code into the request. The wait for rows comes
        // first, since the query can be read only once it has been sent.
        if (type.row == 0) {
            ASSERT_TRUE(waitUntil([&] { return hottest->tableView()->numberOfRows(0) > 0; }));
            EXPECT_EQ(lastQuery(QStringLiteral("openCourse/catalog/hotlist")).queryItemValue(QStringLiteral("course_type_code")), type.code);
            stage.settle();
            EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("course_category_tabs.png"))));
        }
        // The next round looks at the top of the stack again, so the list has to be back in front
        // before its row is tapped.
        navigation->popViewControllerAnimated(false);
        stage.settle();
        // Back on the list, the hint is gone.
        EXPECT_EQ(table->backgroundView(), nullptr);
    }
}
