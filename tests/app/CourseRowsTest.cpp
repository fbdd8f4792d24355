/*
 * Checks that placeholder rows and the announcement hook build the right screens, without
 * launching the app. The rows are installed first; then each case looks its title up in its tab,
 * opens the row and compares the class of the screen. The announcement is afterwards opened a
 * second way, through the shared screen hooks, which are saved before and put back after.
 */
#include "app/PlaceholderScreens.h"
#include "core/hooks/PlaceholderRows.h"
#include "core/hooks/ScreenHooks.h"
#include "coursescreens/screens/CourseDrawerController.h"
#include "coursescreens/screens/CourseTabController.h"
#include "coursescreens/screens/CoursesCollectedController.h"
#include "coursescreens/screens/ExamEntryController.h"
#include "exam/screens/AnnouncementDetailController.h"
#include "exam/screens/ExamScreensStartup.h"

#include <gtest/gtest.h>

#include <memory>

// The learning tasks, the favourites, the course drawer, a course's exam entry and an
// announcement have no opener in the placeholder tabs but their rows; the push route of the
// module "announcement" opens the announcement too.
TEST(CourseRows, EachOpensItsScreen)
{
    installPlaceholderRows();
    const struct
    {
        PlaceholderRows::Tab tab;
        QString title;
        const QMetaObject *screenClass;
    } cases[] = {
        {PlaceholderRows::Tab::Home, QStringLiteral("学习任务"), &CourseTabController::staticMetaObject},
        {PlaceholderRows::Tab::Home, QStringLiteral("收藏"), &CoursesCollectedController::staticMetaObject},
        {PlaceholderRows::Tab::Home, QStringLiteral("课程抽屉"), &CourseDrawerController::staticMetaObject},
        {PlaceholderRows::Tab::Home, QStringLiteral("课程考试（演讲与表达）"), &ExamEntryController::staticMetaObject},
        {PlaceholderRows::Tab::Home, QStringLiteral("公告"), &AnnouncementDetailController::staticMetaObject},
    };
    for (const auto &c : cases) {
        // Counts the matches, so that both a missing row and a doubled title fail the check after
        // the loop.
        int found = 0;
        for (const PlaceholderRow &row : PlaceholderRows::rows(c.tab)) {
            if (row.title != c.title)
                continue;
            ++found;
            const std::unique_ptr<ViewController> screen(row.open());
            ASSERT_TRUE(screen) << c.title.toStdString();
            // Compares exact class names, so a subclass of the expected screen would fail too.
            EXPECT_STREQ(screen->metaObject()->className(), c.screenClass->className());
            // Applies to the exam entry row alone; for the other screens the cast gives null.
            if (auto *entry = qobject_cast<ExamEntryController *>(screen.get())) {
                EXPECT_EQ(entry->course()->course_id.toLongLong(), 115);
            }
        }
        EXPECT_EQ(found, 1) << c.title.toStdString();
    }

    const ScreenHooks saved = ScreenHooks::shared();
    installExamScreenHooks();
    const std::unique_ptr<ViewController> notice(ScreenHooks::shared().announcementDetail(42));
    // Restored before the assertions: a failed ASSERT returns at once and would otherwise leave
    // the exam hooks in place for later tests.
    ScreenHooks::shared() = saved;
    auto *detail = qobject_cast<AnnouncementDetailController *>(notice.get());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->announcement_id().toLongLong(), 42);
}
