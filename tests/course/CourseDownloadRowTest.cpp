/*
 * Clicks one course row's button through start, pause and resume, and compares its title with the
 * manager's state. The row is looked up by course id once the list has loaded, and the transfer is
 * slowed so that it is still running when the later clicks come.
 */
#include "CourseDownloadFixture.h"

#include "platform/controllers/ControllerTestSupport.h"
#include "platform/ui/UiTestSupport.h"

#include "coursescreens/screens/CourseDownloadCell.h"
#include "coursescreens/screens/CourseDownloadCellObject.h"
#include "coursescreens/screens/CourseListController.h"
#include "platform/ui/Button.h"
#include "platform/ui/table/KWMutableTableViewModel.h"

#include <QAccessible>

#include <gtest/gtest.h>

// The course list's rows start, pause and resume a course's download from their button.
TEST_F(CourseDownloadTest, TheCourseRowsButtonStartsPausesAndResumes)
{
    // At 64 KiB a second the package is still arriving when pause is clicked; at full speed it
    // might already be finished.
    packages().switches.bytesPerSecond = 64 * 1024;
    loginLi();
    const auto manager = CourseManager::shareCourseManager();
    auto *list = new CourseListController;
    ControllerTest::Stage stage;
    stage.setRoot(list);
    stage.settle();
    ASSERT_TRUE(waitUntil([&] { return list->tableView()->numberOfRows(0) > 0; }));
    // Course 103 is the third row.
    int row = -1;
    for (int i = 0; i < list->tableView()->numberOfRows(0); ++i) {
        // Gives null for a row that holds another kind of object, and the check below then skips
        // it.
        auto *object = dynamic_cast<CourseDownloadCellObject *>(list->model()->objectAtIndexPath(IndexPath{0, i}));
        if (object && object->course()->course_id.toLongLong() == 103)
            row = i;
    }
    // row is still -1 if course 103 was not listed, which ends the test before a cell is fetched.
    ASSERT_GE(row, 0);
    auto *cell = dynamic_cast<CourseDownloadCell *>(list->tableView()->cellForRow(IndexPath{0, row}));
    ASSERT_TRUE(cell);
    // The same button is used for all three clicks, so the test counts on the row updating its
    // cell in place.
    Button *button = cell->downloadButton();
    EXPECT_EQ(button->title(), QStringLiteral("下载"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("下载"));
    EXPECT_EQ(accessible->role(), QAccessible::Button);

    UiTest::click(button);
    // Starting takes effect later and needs a wait, while pause and resume are expected to change
    // the title during the click. Only the beginning is compared, as more text may follow.
    ASSERT_TRUE(waitUntil([&] { return button->title().startsWith(QStringLiteral("暂停")); }));
    EXPECT_TRUE(events.contains(QStringLiteral("success:已添加至下载管理")));
    UiTest::click(button);
    EXPECT_EQ(button->title(), QStringLiteral("继续"));
    EXPECT_EQ(manager->downloadingCourseForCourseid(103)->downloadState, 3);
    UiTest::click(button);
    EXPECT_TRUE(button->title().startsWith(QStringLiteral("暂停")));
    stage.settle();
    // Kept for looking at: the result of save() is not checked, so the picture cannot fail the
    // test.
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("course-list-download.png")));
}
