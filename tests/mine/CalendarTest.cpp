/*
 * Checks the sign-in calendar in two layers. The first tests need no server: they cover where the
 * 42-day grid starts, how months step, how distances are counted and which listed days are valid.
 * The later ones put a CalendarViewController on a Stage, where opening or sliding to a month asks
 * the dev server for its signed days and the marks follow the answer. Slides run on the stage's
 * clock, so a test advances it past kSlideDuration before looking at the new month.
 */
#include "MineFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "mine/data/CalendarLogic.h"
#include "mine/data/SigninListResInfo.h"
#include "mine/screens/CalendarMonth.h"
#include "mine/screens/CalendarViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// Restores the system's first weekday after a test that sets one.
struct FirstWeekdayScope
{
    explicit FirstWeekdayScope(int weekday) { CalendarLogic::setFirstWeekday(weekday); }
    // Goes back to 0, the system's setting, and not to the value before, so a scope inside another
    // would end the outer one's setting as well.
    ~FirstWeekdayScope() { CalendarLogic::setFirstWeekday(0); }
};

// The days the shown month marks as signed in.
QList<int> markedDays(const CalendarMonth *month)
{
    QList<int> days;
    const QList<QDate> dates = month->datesIndex();
    const QList<Button *> buttons = month->buttonsIndex();
    for (int i = 0; i < buttons.size(); ++i) {
        const QList<View *> parts = buttons.at(i)->subviews();
        if (!parts.isEmpty() && parts.first()->accessibilityLabel() == QStringLiteral("已签到"))
            days.append(dates.at(i).day());
    }
    return days;
}

} // namespace

TEST(CalendarLogicTest, TheGridStartsOnTheWeekOfTheFirstAlignedOnTheFirstWeekday)
{
    // Weekdays count from 1 for Sunday to 7 for Saturday. The index of the 1st is its weekday
    // minus the first weekday, plus 7, modulo 7: 1 November 2015 is a Sunday, so weeks from Monday
    // give (1 - 2 + 7) % 7 = 6 and the grid opens six days earlier, on 26 October.
    const struct
    {
        QDate month;
        int firstWeekday;
        QDate topLeft;
        int indexOfFirst;
    } cases[] = {
        // 1 February 2016 is a Monday; 1 November 2015 and 1 February 2026 are Sundays.
        {QDate(2016, 2, 17), 1, QDate(2016, 1, 31), 1},
        {QDate(2016, 2, 17), 2, QDate(2016, 2, 1), 0},
        {QDate(2015, 11, 30), 1, QDate(2015, 11, 1), 0},
        {QDate(2015, 11, 30), 2, QDate(2015, 10, 26), 6},
        {QDate(2026, 2, 1), 1, QDate(2026, 2, 1), 0},
        {QDate(2026, 2, 1), 7, QDate(2026, 1, 31), 1},
    };
    for (const auto &c : cases) {
        FirstWeekdayScope weekday(c.firstWeekday);
        const QString name = QStringLiteral("%1 from weekday %2").arg(c.month.toString(Qt::ISODate)).arg(c.firstWeekday);
        CalendarLogic logic(nullptr, c.month);
        // The first argument is a column counted from the first weekday, not a fixed day: 1 is
        // Monday when weeks start on 2. Columns 1 to 7 and rows 0 to 5 make 42 cells, so the last
        // lies 41 days after the first.
        EXPECT_EQ(CalendarLogic::dateForWeekday(1, 0, c.month), c.topLeft) << qPrintable(name);
        EXPECT_EQ(logic.indexOfCalendarDate(QDate(c.month.year(), c.month.month(), 1)), c.indexOfFirst) << qPrintable(name);
        EXPECT_EQ(CalendarLogic::dateForWeekday(7, 5, c.month), c.topLeft.addDays(41)) << qPrintable(name);

        auto shared = std::make_shared<CalendarLogic>(nullptr, c.month);
        CalendarMonth month(QRectF(0, 0, 320, 308), shared, nullptr);
        ASSERT_EQ(month.datesIndex().size(), CalendarMonth::kCellCount) << qPrintable(name);
        EXPECT_EQ(month.datesIndex().first(), c.topLeft) << qPrintable(name);
        EXPECT_EQ(month.datesIndex().last(), c.topLeft.addDays(41)) << qPrintable(name);
        // Days of the neighbouring months are written in black, the month's own in white.
        const Button *last = month.buttonsIndex().last();
        // The last cell is sure to lie in the next month: the 1st sits at index 6 at most, so even
        // 31 days end within the first 37 of the 42 cells.
        EXPECT_EQ(last->titleColor(Control::Normal), QColor(Qt::black)) << qPrintable(name);
        EXPECT_EQ(month.buttonsIndex().at(c.indexOfFirst)->titleColor(Control::Normal), QColor(Qt::white)) << qPrintable(name);
    }
}

TEST(CalendarLogicTest, MonthsStepByTheCalendarAndDistancesCountFromTheShownMonth)
{
    // A step starts from the date reached, not from the original one: the day cut to 29 in
    // February stays 29 in March and does not go back to 31.
    CalendarLogic logic(nullptr, QDate(2016, 3, 31));
    logic.selectPreviousMonth();
    EXPECT_EQ(logic.referenceDate(), QDate(2016, 2, 29)) << "back from 31 March: the end of February";
    logic.selectNextMonth();
    EXPECT_EQ(logic.referenceDate(), QDate(2016, 3, 29));
    CalendarLogic common(nullptr, QDate(2015, 3, 31));
    common.selectPreviousMonth();
    EXPECT_EQ(common.referenceDate(), QDate(2015, 2, 28));

    // Dates before the month count back from its 1st, so 27 February is -3, and dates after it
    // count on from its last day, so 2 April is 2. An invalid date gives -1, so a caller cannot
    // take -1 as proof of a real date.
    CalendarLogic march(nullptr, QDate(2016, 3, 10));
    EXPECT_EQ(march.distanceOfDateFromCurrentMonth(QDate(2016, 3, 1)), 0);
    EXPECT_EQ(march.distanceOfDateFromCurrentMonth(QDate(2016, 3, 31)), 0);
    EXPECT_EQ(march.distanceOfDateFromCurrentMonth(QDate(2016, 2, 27)), -3);
    EXPECT_EQ(march.distanceOfDateFromCurrentMonth(QDate(2016, 4, 2)), 2);
    EXPECT_EQ(march.distanceOfDateFromCurrentMonth(QDate()), -1);

    SigninListResInfo list;
    // A day counts when it is a number from 1 to 31: 0 and 32 are in the list yet refused, the
    // text "5" is not taken as 5, and the repeated 3 does no harm.
    list.days = QJsonDocument::fromJson("[0, 3, 3, 32, \"5\", 31]").array().toVariantList();
    for (int day : {3, 31})
        EXPECT_TRUE(list.hasSignedDay(day)) << day;
    for (int day : {0, 5, 32, 1})
        EXPECT_FALSE(list.hasSignedDay(day)) << day;
}

TEST_F(MineTest, TheCalendarMarksSignedDaysAndSlidesBetweenMonthsIgnoringTapsOnTheWay)
{
    loginLi();
    server().state().userById(10001)->signedInOn = QDate::currentDate();
    Stage stage;
    auto *host = new ViewController;
    push(stage, host);
    CalendarViewController calendar;
    calendar.view()->setFrame(host->view()->bounds());
    host->view()->addSubview(calendar.view());
    ASSERT_TRUE(waitUntil([&] { return !calendar.lblSiginDes()->text().isEmpty(); }));
    EXPECT_EQ(calendar.lblSiginDes()->text(), QStringLiteral("  当月满勤签到即可获得额外奖励!"));
    EXPECT_EQ(calendar.title(), QStringLiteral("日历"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(calendar.calendarView()->shownMonth().month(), today.month());
    EXPECT_TRUE(markedDays(calendar.calendarView()).contains(today.day())) << "signed in today";
    EXPECT_EQ(lastQuery(QStringLiteral("account/getSigninList")).queryItemValue(QStringLiteral("month")),
              today.toString(QStringLiteral("yyyy-MM")));
    stage.settle(0.1);
    EXPECT_TRUE(stage.window()->grab().save(UiTest::screenFile(QStringLiteral("signin_calendar.png"))));

    // While a slide runs, neither the arrows nor the days react.
    UiTest::click(calendar.rightButton());
    EXPECT_TRUE(calendar.isSliding());
    EXPECT_TRUE(markedDays(calendar.calendarViewNew()).isEmpty());
    const QDate during = calendar.calendarLogic()->referenceDate();
    UiTest::click(calendar.rightButton());
    // Cell 20 holds a day from the 15th to the 21st wherever the month starts, so this tap lands
    // on a day of the shown month, not on a neighbour's.
    UiTest::click(calendar.calendarView()->buttonsIndex().at(20));
    EXPECT_EQ(calendar.calendarLogic()->referenceDate(), during);
    stage.clock().advance(CalendarViewController::kSlideDuration + 0.01);
    EXPECT_FALSE(calendar.isSliding());
    const QDate next = today.addMonths(1);
    EXPECT_EQ(calendar.calendarView()->shownMonth().month(), next.month());
    // Two requests in all, one for the opening month and one for the next: the taps during the
    // slide have asked for nothing.
    ASSERT_TRUE(waitUntil([this] { return accountCount(QStringLiteral("account/getSigninList")) == 2; }));
    EXPECT_EQ(lastQuery(QStringLiteral("account/getSigninList")).queryItemValue(QStringLiteral("month")),
              next.toString(QStringLiteral("yyyy-MM")));

    // A tap on a day of the following month (the last cell always is one) slides on and
    // selects it there.
    const QDate picked = calendar.calendarView()->datesIndex().last();
    ASSERT_NE(picked.month(), next.month());
    UiTest::click(calendar.calendarView()->buttonsIndex().last());
    stage.clock().advance(CalendarViewController::kSlideDuration + 0.01);
    EXPECT_EQ(calendar.calendarView()->shownMonth().month(), picked.month());
    EXPECT_EQ(calendar.calendarView()->selectedDate(), picked);
    EXPECT_EQ(calendar.selectedDate(), picked);
}

TEST_F(MineTest, ASignInAnswerForAMonthNoLongerShownMarksNothing)
{
    loginLi();
    Stage stage;
    auto *host = new ViewController;
    push(stage, host);
    CourseDevData::of(server()).readFaults(QStringLiteral("account/getSigninList=delay:400"));
    CalendarViewController calendar;
    host->view()->addSubview(calendar.view());
    // The next month is slid in before this month's days arrive; its own days are none yet.
    UiTest::click(calendar.rightButton());
    stage.clock().advance(CalendarViewController::kSlideDuration + 0.01);
    // Both answers must be in, the late one for the first month included, or an unmarked grid
    // would prove nothing. Events are then processed so that pending handlers run before the marks
    // are read.
    ASSERT_TRUE(waitUntil([this] { return finishedReplies(QStringLiteral("account/getSigninList")) == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(calendar.calendarView()->shownMonth().month(), QDate::currentDate().addMonths(1).month());
    EXPECT_TRUE(markedDays(calendar.calendarView()).isEmpty());
    CourseDevData::of(server()).clearFaults();
}
