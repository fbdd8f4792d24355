/*
 * Checks the chapter list of a course: which rows it builds, which of them open, and where they
 * lead. Each test goes through openChapters, which stacks a course detail and its chapter list,
 * then reads the rows as short strings or taps one and looks at the top of the navigation stack.
 * The detail stays reachable through m_detail, since the courseware browser reports back to it and
 * not to the list. A test that opens several courses goes back twice between them, once for each
 * screen stacked.
 */
#include "CourseScreensFixture.h"

#include "course/data/CourseManager.h"
#include "coursescreens/screens/CourseChaptersController.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/ExamBaseInfoController.h"
#include "coursescreens/screens/ExamEntryController.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Label.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/CourseChapterCell.h"
#include "player/screens/CourseChapterHeaderObject.h"
#include "player/screens/CourseExamCellObj.h"
#include "player/screens/CourseWareUnlockView.h"
#include "player/screens/ElearningBrowserController.h"
#include "toolkit/list/KWTitleCellObject.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Adds the steps shared by the chapter tests: opening a course, reading its rows and tapping one
// of them.
class CourseChaptersScreen : public CourseScreensTest
{
protected:
    // Returns the list once it is filled and settled. The course is set on the detail first, and
    // the list then takes that same course and the detail itself, both before it is shown.
    CourseChaptersController *openChapters(qint64 courseId)
    {
        m_detail = CourseDetailController::loadFromSB();
        m_detail->setCourse(fetchCourse(courseId));
        show(m_detail);
        auto *chapters = CourseChaptersController::loadFromSB();
        chapters->setCourse(m_detail->course());
        chapters->setCourseDetailController(m_detail);
        show(chapters);
        // A title object in the first row stands for a list that is still loading. The cast yields
        // null for another type and for a null object alike, so a course without rows can end the
        // wait too. EXPECT is used because ASSERT cannot return from a function that has a result;
        // after a timeout the failure is noted and the test goes on.
        EXPECT_TRUE(waitUntil([&] {
            return !qobject_cast<KWTitleCellObject *>(chapters->model()->objectAtIndexPath(IndexPath{0, 0}));
        }));
        stage().settle();
        return chapters;
    }
    // "H name" for a chapter, "W name status end" for a courseware.
    static QStringList rowsOf(CourseChaptersController *chapters)
    {
        QStringList rows;
        // A row that is neither a chapter header nor a courseware adds no string, so positions in
        // the result match table rows only as long as no such row comes before them.
        for (int row = 0; row < chapters->tableView()->numberOfRows(0); ++row) {
            KWCellObject *object = chapters->model()->objectAtIndexPath(IndexPath{0, row});
            if (auto *header = qobject_cast<CourseChapterHeaderObject *>(object))
                rows << QStringLiteral("H %1").arg(header->headerName());
            else if (auto *ware = qobject_cast<CourseChapterCellObj *>(object))
                rows << QStringLiteral("W %1 %2%3")
                            .arg(ware->courseWareName())
                            .arg(ware->courseWare()->status)
                            .arg(ware->endOffSection() ? QStringLiteral(" end") : QString());
        }
        return rows;
    }
    // The row of the course's exam, or -1.
    static int examRowOf(CourseChaptersController *chapters)
    {
        for (int row = 0; row < chapters->tableView()->numberOfRows(0); ++row) {
            if (qobject_cast<CourseExamCellObj *>(chapters->model()->objectAtIndexPath(IndexPath{0, row})))
                return row;
        }
        return -1;
    }
    void tapRow(CourseChaptersController *chapters, int row)
    {
        // The selection is followed by a direct call to the delegate, which is what runs the
        // screen's reaction. Settling afterwards lets a pushed screen or an alert be in place
        // before the caller looks for it.
        chapters->tableView()->selectRow(IndexPath{0, row}, false, TableView::ScrollPosition::None);
        if (TableViewDelegate *delegate = chapters->tableView()->delegate())
            delegate->didSelectRow(chapters->tableView(), IndexPath{0, row});
        stage().settle();
    }

    // Becomes null by itself when the detail is destroyed, and is replaced by each call of
    // openChapters.
    QPointer<CourseDetailController> m_detail;
};

} // namespace

TEST_F(CourseChaptersScreen, ListsChaptersAndOpensOnlyUnlockedCoursewares)
{
    auto *chapters = openChapters(101);
    EXPECT_EQ(chapters->title(), QStringLiteral("章节列表"));
    // The names themselves end in a number: in "W 视频课件 1 1" the name is "视频课件 1" and the last 1 is
    // the status. The word "end" marks the last courseware of a chapter.
    EXPECT_EQ(rowsOf(chapters), (QStringList{QStringLiteral("H 第一章 基础"), QStringLiteral("W 视频课件 1 1"),
                                            QStringLiteral("W 文档课件 2 0"), QStringLiteral("W 练习课件 3 0 end"),
                                            QStringLiteral("H 第二章 进阶"), QStringLiteral("W 音频课件 4 0"),
                                            QStringLiteral("W 图片课件 5 0 end")}));
    savePicture(QStringLiteral("course-chapters.png"));

    // A locked courseware shows the hint, however often; nothing opens or is recorded.
    tapRow(chapters, 2);
    tapRow(chapters, 2);
    EXPECT_EQ(navigation()->topViewController(), chapters);
    EXPECT_FALSE(CourseManager::shareCourseManager()->additionOfCourseId(qint64(101))->lastCourseWare);
    stage().settle(2);

    // An open one goes to the browser, whose unlock-all reaches the detail.
    tapRow(chapters, 1);
    auto *browser = qobject_cast<ElearningBrowserController *>(navigation()->topViewController());
    ASSERT_TRUE(browser);
    // The browser was opened from the list, yet its delegate is the detail. That is why the
    // message sent below leads back past the chapter list to the detail.
    EXPECT_EQ(browser->delegate().owner(), m_detail.data());
    EXPECT_EQ(CourseManager::shareCourseManager()->additionOfCourseId(qint64(101))->lastCourseWare->courseware_name,
              QStringLiteral("视频课件 1"));
    browser->delegate().tell(&ElearningBrowserDelegate::elearningBrowserDidUnlockAll, browser);
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), m_detail.data());
    EXPECT_TRUE(m_detail->ifFocusOnPassway());
}

TEST_F(CourseChaptersScreen, EmptyChaptersReadStatesAndCoursewaresWithoutAFile)
{
    // A chapter without coursewares shows its header alone.
    auto *opening = openChapters(102);
    // Two headers in a row prove that the first chapter has no coursewares; the rest of the list
    // is left out of the comparison.
    EXPECT_EQ(rowsOf(opening).mid(0, 2), (QStringList{QStringLiteral("H 第一章 导读"), QStringLiteral("H 第二章 正文")}));
    back();
    back();

    // Read, to read and locked; the first has no file yet.
    auto *partly = openChapters(119);
    // Takes the last word of the row, which is its status when no "end" follows. If the row is
    // missing, value gives an empty string and the check fails without a crash.
    EXPECT_EQ(rowsOf(partly).value(1).section(QLatin1Char(' '), -1), QStringLiteral("2"));
    // Takes the last word but one, because in a row such as "W name 1 end" the status stands
    // before the end mark.
    EXPECT_EQ(rowsOf(partly).value(2).section(QLatin1Char(' '), -2, -2), QStringLiteral("1"));
    savePicture(QStringLiteral("course-chapters-read.png"));
    back();
    back();

    auto *converting = openChapters(112);
    // Row 0 is the chapter header, so row 1 is the first courseware, the one without a file.
    // Tapping it brings an alert and leaves the list on top.
    tapRow(converting, 1);
    // Asserted, since the next line reads the first alert and needs one to exist.
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    EXPECT_EQ(AlertView::visibleAlerts().first()->message(), QStringLiteral("文件格式转换中"));
    EXPECT_EQ(navigation()->topViewController(), converting);
    closeAlerts();
    back();
    back();

    // A course without chapters: every course of the sample world has some.
    data().course(103)->chapters = {};
    auto *empty = openChapters(103);
    // Without chapters the table has no section at all, not one section with zero rows, and a
    // footer view is set instead.
    EXPECT_EQ(empty->tableView()->numberOfSections(), 0);
    EXPECT_TRUE(empty->tableView()->tableFooterView());
}

// A course that ends in an exam lists it below its chapters, where the learner scrolls to it and
// opens the exam's entry, whose information page then tells about that exam.
TEST_F(CourseChaptersScreen, TheCoursesExamIsARowThatOpensItsEntry)
{
    auto *chapters = openChapters(115);
    // openChapters waits only for the first row, so the exam's row gets a wait of its own. If it
    // never comes, the rows that were found are printed.
    ASSERT_TRUE(waitUntil([&] { return examRowOf(chapters) >= 0; })) << rowsOf(chapters).join(QLatin1Char('|')).toStdString();
    stage().settle();
    const int row = examRowOf(chapters);
    EXPECT_EQ(row, chapters->tableView()->numberOfRows(0) - 1) << "below every chapter";
    // The exam's row is the last of the table but gives no "W" entry, so the list of strings ends
    // with the heading "课程考试".
    EXPECT_EQ(rowsOf(chapters).last(), QStringLiteral("H 课程考试"));
    auto *cell = qobject_cast<CourseChapterCell *>(cellAt(chapters->tableView(), 0, row));
    ASSERT_TRUE(cell);
    stage().settle();
    EXPECT_EQ(cell->lblChapterName()->text(), QStringLiteral("结业考试"));
    EXPECT_TRUE(OnWindow::shown(cell)) << "visible, inside the window and on top";
    savePicture(QStringLiteral("course-chapters-exam.png"));

    tapRow(chapters, row);
    auto *entry = qobject_cast<ExamEntryController *>(navigation()->topViewController());
    ASSERT_TRUE(entry);
    // Compares the course held by the entry with the list's own; the information page must then
    // carry the exam's title and some details.
    EXPECT_EQ(entry->course(), chapters->course());
    EXPECT_EQ(entry->exmBaseVC()->lblExamTitle()->text(), QStringLiteral("结业考试"));
    EXPECT_FALSE(entry->exmBaseVC()->arrExamInfo().isEmpty());
    back();
    EXPECT_EQ(navigation()->topViewController(), chapters);
}
