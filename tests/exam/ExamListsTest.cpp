/*
 * Checks how an exam's dates and status become the text and colours of its list row, and how the
 * open and closed exam lists load, page and lead to a detail screen. The row tests need no
 * service: they fix the clock, fill models by hand and read a cell's labels. The list test logs
 * in, puts the tab controller on a stage and works against the dev server, whose request counts
 * and injected faults show what was really asked for.
 */
#include "ExamFixture.h"

#include "platform/controllers/ControllerTestSupport.h"
#include "platform/ui/UiTestSupport.h"

#include "exam/data/ExamManager.h"
#include "exam/data/ExamModel.h"
#include "exam/screens/ExamCell.h"
#include "exam/screens/ExamCellModel.h"
#include "exam/screens/ExamDetailController.h"
#include "exam/screens/ExamFinishController.h"
#include "exam/screens/ExamTabController.h"
#include "exam/screens/ExamUnfinishController.h"
#include "platform/AttributedString.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"

#include <gtest/gtest.h>

namespace {

// Year and month are fixed, so the tables below vary by day and time alone. The times are local,
// which is what makes midnight a day boundary here.
QDateTime examMoment(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

} // namespace

// The pairs lie on either side of midnight: 23:50 to 00:10 is twenty minutes yet counts 1, while
// 00:10 to 23:59 on one day is almost 24 hours and counts 0.
TEST(ExamCellModel, DaysCountCalendarDaysNotHours)
{
    const struct
    {
        QDateTime from;
        QDateTime to;
        // Signed: noon on the 10th to noon on the 9th is -1. An invalid end date gives 0.
        qint64 days;
    } cases[] = {
        {examMoment(10, 23, 50), examMoment(11, 0, 10), 1},
        {examMoment(10, 0, 10), examMoment(10, 23, 59), 0},
        {examMoment(10, 23, 59), examMoment(10, 0, 0), 0},
        {examMoment(10, 0, 0), examMoment(20, 23, 59), 10},
        {examMoment(10, 12, 0), examMoment(9, 12, 0), -1},
        {examMoment(10, 12, 0), QDateTime(), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExamCellModel::daysFromDate(c.from, c.to), c.days) << c.from.toString().toStdString() << " → "
                                                                      << c.to.toString().toStdString();
}

TEST_F(ExamTest, RowsTellTheStateOfEachExam)
{
    // Ten minutes before midnight, where hours and calendar days disagree: closing at 00:10 on the
    // 11th is twenty minutes off but must read 剩余1天.
    const QDateTime now = examMoment(10, 23, 50);
    setNow(now);
    const QColor dark = AppColor::colorWithHexString(QStringLiteral("#3b3b3b"));
    const QColor grey = AppColor::colorWithHexString(QStringLiteral("#8d8d8c"));
    // The rows mark the limits. Closing on the 20th is ten days off and still counts down; the
    // 21st is eleven and reads 正在进行中 in grey. Closing at 23:00 is already past, and an opening
    // time equal to now counts as open.
    const struct
    {
        const char *what;
        QDateTime begin;
        QDateTime end;
        qint64 status;
        QString restDay;
        QString passState; // empty: hidden
        // Compared only for rows without a countdown; the others have two colours and are checked
        // piece by piece.
        QColor colour;
    } cases[] = {
        {"opens tomorrow", examMoment(11, 8, 0), examMoment(20, 18, 0), 1, QStringLiteral("未开始"), {}, dark},
        {"closes later today", examMoment(1, 8, 0), examMoment(10, 23, 59), 0, QStringLiteral("截止今天"), QStringLiteral("未通过"), dark},
        {"closes just after midnight", examMoment(1, 8, 0), examMoment(11, 0, 10), 0, QStringLiteral("剩余1天"), QStringLiteral("未通过"), dark},
        {"closes in ten days", examMoment(1, 8, 0), examMoment(20, 9, 0), 1, QStringLiteral("剩余10天"), QStringLiteral("已通过"), dark},
        {"closes in eleven days", examMoment(1, 8, 0), examMoment(21, 9, 0), 0, QStringLiteral("正在进行中"), QStringLiteral("未通过"), grey},
        {"closed", examMoment(1, 8, 0), examMoment(10, 23, 0), 1, QStringLiteral("已截止"), QStringLiteral("已通过"), grey},
        {"opening time unreadable", QDateTime(), examMoment(12, 9, 0), 0, QStringLiteral("剩余2天"), QStringLiteral("未通过"), dark},
        {"opening at this minute", now, examMoment(12, 9, 0), 0, QStringLiteral("剩余2天"), QStringLiteral("未通过"), dark},
    };
    // One cell serves every row, as in a scrolling table, so a label left hidden or a colour left
    // over from the previous exam would fail the next case.
    ExamCell cell;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ExamModel exam;
        exam.examName = QStringLiteral("考试");
        exam.beginTime = c.begin;
        exam.endTime = c.end;
        exam.examStatus = c.status;
        cell.setModel(ExamCellModel(exam));
        EXPECT_EQ(cell.lblRestDay()->text(), c.restDay);
        EXPECT_EQ(cell.lblStatus()->isHidden(), c.passState.isEmpty());
        if (!c.passState.isEmpty()) {
            EXPECT_EQ(cell.lblStatus()->text(), c.passState);
        }
        // 剩余 takes indexes 0 and 1, so index 2 is the first digit of the figure: in 剩余10天 it is
        // the 1. The figure has its own colour and size.
        const AttributedString text = cell.lblRestDay()->attributedText();
        if (c.restDay.startsWith(QStringLiteral("剩余"))) {
            EXPECT_EQ(text.attributesAt(0).foregroundColor.value_or(QColor()), dark);
            const AttributedString::Attributes figure = text.attributesAt(2);
            EXPECT_EQ(figure.foregroundColor.value_or(QColor()), AppColor::colorWithHexString(QStringLiteral("#289662")));
            // Must stop here when no font is set, since the next line dereferences it.
            ASSERT_TRUE(figure.font.has_value());
            EXPECT_EQ(Font::pointSize(*figure.font), 13);
        } else {
            EXPECT_EQ(cell.lblRestDay()->textColor(), c.colour);
        }
    }
    // Neither time is set. daysFromDate gives 0 for an end that is not set, the same as for an
    // exam closing today, so this case needs its own answer.
    ExamModel untimed;
    cell.setModel(ExamCellModel(untimed));
    EXPECT_EQ(cell.lblRestDay()->text(), QStringLiteral("正在进行中")) << "no closing time counts as open";
}

// The server has 23 open exams in pages of 20, so the first page is full and the second brings 3.
// The steps build on each other: first page, failed load-more, retry, pull to refresh, then the
// closed list.
TEST_F(ExamTest, OpenExamsPageWithPullAndLoadMore)
{
    // Logged in before the screens exist, because they ask for their first page without being told
    // to.
    loginLi();
    ControllerTest::Stage stage;
    auto *tabs = new ExamTabController;
    auto *navigation = new NavigationController(tabs);
    stage.setRoot(navigation);
    stage.settle();
    ASSERT_EQ(tabs->subViewControllers().size(), 2);
    auto *open = qobject_cast<ExamUnfinishController *>(tabs->subViewControllers().at(0));
    auto *closed = qobject_cast<ExamFinishController *>(tabs->subViewControllers().at(1));
    // The casts give null for another type, so this also fixes the order: open exams first, closed
    // second.
    ASSERT_TRUE(open && closed);
    EXPECT_EQ(tabs->sgmTab()->titleForSegment(0), QStringLiteral("未截止"));
    EXPECT_EQ(tabs->sgmTab()->titleForSegment(1), QStringLiteral("已截止"));
    // Both titles stand out on the bar, chosen or not.
    ASSERT_TRUE(OnWindow::shown(tabs->sgmTab()));
    for (int chosen : {0, 1}) {
        tabs->sgmTab()->setSelectedSegmentIndex(chosen);
        const QList<double> contrasts = OnWindow::columnTextContrasts(tabs->sgmTab(), 2);
        EXPECT_GE(contrasts.at(0), 3.0) << "未截止, with " << chosen << " chosen";
        EXPECT_GE(contrasts.at(1), 3.0) << "已截止, with " << chosen << " chosen";
    }
    // Back to the first segment, as the loop above ended with the second chosen.
    tabs->sgmTab()->setSelectedSegmentIndex(0);
    TableView *table = open->tableView();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 20; }));
    stage.settle();
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table)) << "a full page keeps the footer";
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("exam-lists.png")));

    // A failed load-more asks for the same page again.
    faults().setFault(QStringLiteral("examtask/list/unfinish"), CourseDevData::FaultKind::ServerError);
    const int before = trainingCount(QStringLiteral("examtask/list/unfinish"));
    ScrollViewRefresh::footer(table)->trigger();
    // The count shows that the request went out and the error box that it failed. Without both
    // waits the checks below would pass before anything had happened.
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("examtask/list/unfinish")) > before; }));
    ASSERT_TRUE(waitUntil([&] { return VXProgressHUD::errorBoxCount() > 0; }));
    // Had the failure moved the page on to 2, the retry would ask for page 3 and the last three
    // exams would be skipped.
    EXPECT_EQ(open->page(), 1);
    EXPECT_EQ(table->numberOfRows(0), 20);
    faults().clearFaults();
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 23; }));
    EXPECT_EQ(lastQuery(QStringLiteral("examtask/list/unfinish")).queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table)) << "a short page is the last";

    // Pulling down shows the first page alone, and the next load-more asks for page 2.
    ScrollViewRefresh::header(table)->trigger();
    // From 23 rows down to 20: the first page replaces the list. Added to it, it would make 43.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 20; }));
    EXPECT_EQ(open->page(), 1);

    // The segment switches to the closed exams, which load on their own.
    tabs->sgmTab()->setSelectedSegmentIndex(1);
    // The index is set and the action called by hand, which together do what a tap on the segment
    // does.
    tabs->actionSegChange(tabs->sgmTab());
    stage.settle();
    // The two lists lie side by side, so the closed one is exactly one view width along.
    EXPECT_DOUBLE_EQ(tabs->sclContent()->contentOffset().x(), tabs->sclContent()->bounds().width());
    ASSERT_TRUE(waitUntil([&] { return closed->tableView()->numberOfRows(0) == 5; }));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(closed->tableView()));

    // A row opens the exam's detail on the tab screen's stack.
    closed->didSelectRow(closed->tableView(), IndexPath{0, 2});
    stage.settle();
    auto *detail = qobject_cast<ExamDetailController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // Row 2 is the third closed exam; its id shows that the detail belongs to the chosen row.
    EXPECT_EQ(detail->examId().toLongLong(), 3103);
}
