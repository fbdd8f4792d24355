/*
 * Checks the DateCalendar functions against fixed dates, mostly in 2016, a leap year whose
 * February has 29 days. The week settings are reached through static calls and shared by the whole
 * process, so the fixture sets them before each test and resets them after it. A test that changes
 * them affects its own later checks too, so the order of lines inside a test matters. Steps to
 * other dates run from tables of function, input and expected result, while parts, counts and
 * same-period questions are checked one by one. The last test also switches the process's time
 * zone and puts it back itself.
 */
#include "report/data/DateCalendar.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace {

// No zone is passed, so the result is in local time, and parts left out mean midnight. Since
// EXPECT_EQ compares whole moments, an expected value made here also pins down the time of day a
// function must return.
QDateTime calendarAt(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

class DateCalendarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Weekdays run from 1 for Sunday to 7 for Saturday, so weeks start on Sunday here. The
        // next call lets a single day of January be enough to make week 1.
        DateCalendar::setFirstWeekday(1);
        DateCalendar::setMinimumDaysInFirstWeek(1);
    }
    // The fixture holds none of these settings, so a test that ends with Monday or Saturday weeks
    // would otherwise pass them on to whatever runs next in the process.
    void TearDown() override { DateCalendar::resetCalendar(); }
};

} // namespace

TEST_F(DateCalendarTest, BoundariesAndSteps)
{
    using Op = std::function<QDateTime(const QDateTime &)>;
    // One row: op applied to from must give expected. The text in what is printed on failure,
    // because the loop has one source line for every row and could not tell them apart.
    struct Case
    {
        const char *what;
        Op op;
        QDateTime from;
        QDateTime expected;
    };
    // The rows also fix which functions keep the time of day: firstDayOfTheMonth keeps 9:05:07,
    // while firstDayOfTheWeek turns 15:00 into midnight. Steps by a month stop at the end of a
    // shorter month, so 31 March 2016 goes back to 29 February and 31 January 2015 goes on to 28
    // February.
    const Case cases[] = {
        {"last day of a leap February", DateCalendar::lastDayOfTheMonth, calendarAt(2016, 2, 10, 8, 30), calendarAt(2016, 2, 29, 8, 30)},
        {"31 March back a month", DateCalendar::associateDayOfThePreviousMonth, calendarAt(2016, 3, 31, 10), calendarAt(2016, 2, 29, 10)},
        {"31 January on a month", DateCalendar::associateDayOfTheFollowingMonth, calendarAt(2015, 1, 31, 10), calendarAt(2015, 2, 28, 10)},
        {"month before the 31st", DateCalendar::firstDayOfThePreviousMonth, calendarAt(2016, 3, 31, 10), calendarAt(2016, 2, 1, 10)},
        {"month after the 31st", DateCalendar::firstDayOfTheFollowingMonth, calendarAt(2016, 3, 31, 10), calendarAt(2016, 4, 1, 10)},
        {"month after December", DateCalendar::firstDayOfTheFollowingMonth, calendarAt(2016, 12, 31, 23, 59), calendarAt(2017, 1, 1, 23, 59)},
        {"first of the month", DateCalendar::firstDayOfTheMonth, calendarAt(2016, 3, 17, 9, 5, 7), calendarAt(2016, 3, 1, 9, 5, 7)},
        {"beginning of day", DateCalendar::beginingOfDay, calendarAt(2016, 3, 17, 9, 5, 7), calendarAt(2016, 3, 17)},
        {"end of day", DateCalendar::endOfDay, calendarAt(2016, 3, 17, 9, 5, 7), calendarAt(2016, 3, 17, 23, 59, 59)},
        {"day before the 1st", DateCalendar::previousDay, calendarAt(2016, 3, 1, 12), calendarAt(2016, 2, 29, 12)},
        {"day after the 29th", DateCalendar::followingDay, calendarAt(2016, 2, 29, 12), calendarAt(2016, 3, 1, 12)},
        {"week start (Sunday) of a Thursday", DateCalendar::firstDayOfTheWeek, calendarAt(2016, 3, 3, 15), calendarAt(2016, 2, 28)},
        {"a week on inside the month", DateCalendar::associateDayOfTheFollowingWeek, calendarAt(2016, 3, 3, 15), calendarAt(2016, 3, 10, 15)},
        // Friday the 28th of a 30-day month: 28 + 7 > 30, 28 + 8 − 6 ≤ 30.
        {"a week on to the month's end", DateCalendar::associateDayOfTheFollowingWeek, calendarAt(2018, 9, 28, 15), calendarAt(2018, 9, 30, 15)},
        {"a week on past the month", DateCalendar::associateDayOfTheFollowingWeek, calendarAt(2018, 9, 30, 15), calendarAt(2018, 10, 1, 15)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.op(c.from), c.expected) << c.what;

    using OptionalOp = std::function<std::optional<QDateTime>(const QDateTime &)>;
    // Here having no answer is a result like any other: nullopt is compared as a value, so a row
    // fails both when a date comes where none is due and when a due date is missing.
    struct OptionalCase
    {
        const char *what;
        OptionalOp op;
        QDateTime from;
        std::optional<QDateTime> expected;
    };
    // Wednesday 9 March lies in the week from Sunday the 6th and gives that day at midnight, but
    // the week of 3 March is cut at the month's start and keeps 15:00. From the 16th, the previous
    // week is answered with the 9th at 15:00, the same weekday seven days earlier.
    const OptionalCase optionalCases[] = {
        // The week's start lies in February: the month's first day, same time.
        {"week start in the month", DateCalendar::firstDayOfTheWeekInTheMonth, calendarAt(2016, 3, 3, 15), calendarAt(2016, 3, 1, 15)},
        {"week start in the month, inside", DateCalendar::firstDayOfTheWeekInTheMonth, calendarAt(2016, 3, 9, 15), calendarAt(2016, 3, 6)},
        {"previous week from the 9th", DateCalendar::firstDayOfThePreviousWeekInTheMonth, calendarAt(2016, 3, 9, 15), calendarAt(2016, 3, 1, 15)},
        {"previous week from the 16th", DateCalendar::firstDayOfThePreviousWeekInTheMonth, calendarAt(2016, 3, 16, 15), calendarAt(2016, 3, 9, 15)},
        {"previous week from the first week", DateCalendar::firstDayOfThePreviousWeekInTheMonth, calendarAt(2016, 5, 3), std::nullopt},
        {"following week near the end", DateCalendar::firstDayOfTheFollowingWeekInTheMonth, calendarAt(2016, 3, 29), std::nullopt},
        {"last week of February", DateCalendar::firstDayOfTheLastWeekInPreviousMonth, calendarAt(2016, 3, 9, 15), calendarAt(2016, 2, 28)},
        {"first week of April", DateCalendar::firstDayOfTheFirstWeekInFollowingMonth, calendarAt(2016, 3, 9, 15), calendarAt(2016, 4, 1, 15)},
    };
    for (const OptionalCase &c : optionalCases)
        EXPECT_EQ(c.op(c.from), c.expected) << c.what;

    // A week starting on Monday: the week's start in the month is never a weekday-1 day.
    DateCalendar::setFirstWeekday(2);
    // The same input gave 9 March with Sunday weeks, so the answer depends on the shared setting
    // as well as on the date.
    EXPECT_FALSE(DateCalendar::firstDayOfThePreviousWeekInTheMonth(calendarAt(2016, 3, 16, 15)));
    // 3 March 2016 is a Thursday, and the Monday before it is 29 February, one day later than the
    // Sunday start in the first table.
    EXPECT_EQ(DateCalendar::firstDayOfTheWeek(calendarAt(2016, 3, 3, 15)), calendarAt(2016, 2, 29));
}

TEST_F(DateCalendarTest, PartsAndCounts)
{
    // Month, day, hour, minute and second all differ (2, 18, 9, 41, 7), so an accessor that
    // returned the wrong part could not pass by chance.
    const QDateTime day = calendarAt(2016, 2, 18, 9, 41, 7);
    EXPECT_EQ(DateCalendar::year(day), 2016);
    EXPECT_EQ(DateCalendar::month(day), 2);
    EXPECT_EQ(DateCalendar::day(day), 18);
    // Building new dates from a date never changes what the date itself answers.
    EXPECT_EQ(DateCalendar::hour(DateCalendar::beginingOfDay(day)), 0);
    EXPECT_EQ(DateCalendar::hour(day), 9);
    EXPECT_EQ(DateCalendar::day(DateCalendar::lastDayOfTheMonth(day)), 29);
    EXPECT_EQ(DateCalendar::day(day), 18);
    EXPECT_EQ(DateCalendar::minute(DateCalendar::endOfDay(day)), 59);
    EXPECT_EQ(DateCalendar::minute(day), 41);
    EXPECT_EQ(DateCalendar::second(day), 7);

    EXPECT_EQ(DateCalendar::numberOfDaysInMonth(day), 29);
    // The same month has 28 days a year earlier, so the count must take the year into account and
    // not the month alone.
    EXPECT_EQ(DateCalendar::numberOfDaysInMonth(calendarAt(2015, 2, 1)), 28);
    // QDate::dayOfWeek() numbers differently, with Monday as 1 and Sunday as 7, so the two must
    // not be mixed: this Sunday is 1 here and 7 there.
    EXPECT_EQ(DateCalendar::weekday(calendarAt(2016, 3, 6)), 1);
    EXPECT_EQ(DateCalendar::weekday(calendarAt(2016, 3, 5)), 7);
    EXPECT_TRUE(DateCalendar::isWeekendDay(calendarAt(2016, 3, 5)));
    EXPECT_FALSE(DateCalendar::isWeekendDay(calendarAt(2016, 3, 7)));
    // The 1st, 8th and 15th of March 2016 are Tuesdays, so the 15th is the third Tuesday of its
    // month.
    EXPECT_EQ(DateCalendar::weekdayOrdinal(calendarAt(2016, 3, 15)), 3);
    // February 2016 starts on a Monday (2): 2 + 29 − 1 days hold in 5 weeks.
    EXPECT_EQ(DateCalendar::numberOfWeeksInMonth(day), 5);
    // The month starts on a Monday, so its first Sunday week ends on Saturday the 6th after only
    // six days, and Sunday the 7th already opens week 2.
    EXPECT_EQ(DateCalendar::weekOfDayInMonth(calendarAt(2016, 2, 6)), 1);
    EXPECT_EQ(DateCalendar::weekOfDayInMonth(calendarAt(2016, 2, 7)), 2);
    // Only days inside the month count. 1 March is a Tuesday, which leaves the 1st to the 5th for
    // the first week, and the last week holds just the 27th to the 31st.
    EXPECT_EQ(DateCalendar::numberOfDaysInTheWeekInMonth(calendarAt(2016, 3, 3)), 5);
    EXPECT_EQ(DateCalendar::numberOfDaysInTheWeekInMonth(calendarAt(2016, 3, 9)), 7);
    EXPECT_EQ(DateCalendar::numberOfDaysInTheWeekInMonth(calendarAt(2016, 3, 29)), 5);
}

TEST_F(DateCalendarTest, WeekOfYearFollowsTheCalendarSettings)
{
    // Sunday weeks, one day enough: 1 January is always in week 1, and so is the end of
    // December when that week holds the new year.
    EXPECT_EQ(DateCalendar::weekOfDayInYear(calendarAt(2016, 1, 1)), 1);
    // 1 January 2016 is a Friday, so week 1 has only two days of the year and Sunday the 3rd
    // starts week 2.
    EXPECT_EQ(DateCalendar::weekOfDayInYear(calendarAt(2016, 1, 3)), 2);
    // 31 December 2016 is a Saturday and closes a week with no day of 2017 in it, hence 53. 31
    // December 2015 is a Thursday that shares its week with 1 January, hence week 1.
    EXPECT_EQ(DateCalendar::weekOfDayInYear(calendarAt(2016, 12, 31)), 53);
    EXPECT_EQ(DateCalendar::weekOfDayInYear(calendarAt(2015, 12, 31)), 1);
    // Monday weeks of calendarAt least four days are the ISO weeks.
    DateCalendar::setFirstWeekday(2);
    DateCalendar::setMinimumDaysInFirstWeek(4);
    // QDate::weekNumber() gives the ISO week and serves as an independent reference. The range
    // crosses seven turns of the year and includes 2015 and 2020, which have 53 ISO weeks. ASSERT
    // stops at the first wrong day, as one broken rule could otherwise report hundreds of them.
    for (QDate d(2014, 12, 1); d <= QDate(2021, 1, 31); d = d.addDays(1))
        ASSERT_EQ(DateCalendar::weekOfDayInYear(QDateTime(d, QTime(12, 0))), d.weekNumber()) << d.toString().toStdString();
}

TEST_F(DateCalendarTest, SameDayMonthAndWeek)
{
    EXPECT_TRUE(DateCalendar::sameDayWithDate(calendarAt(2016, 3, 6, 1), calendarAt(2016, 3, 6, 23)));
    // The same day and month in another year must not match, so comparing day or month numbers
    // alone is not enough. The month check below does the same with March 2016 and March 2017.
    EXPECT_FALSE(DateCalendar::sameDayWithDate(calendarAt(2016, 3, 6), calendarAt(2015, 3, 6)));
    EXPECT_TRUE(DateCalendar::sameMonthWithDate(calendarAt(2016, 3, 1), calendarAt(2016, 3, 31)));
    EXPECT_FALSE(DateCalendar::sameMonthWithDate(calendarAt(2016, 3, 1), calendarAt(2017, 3, 1)));
    // A Sunday and the Tuesday after: yes, whatever the week numbers.
    DateCalendar::setFirstWeekday(2);
    EXPECT_TRUE(DateCalendar::sameWeekWithDate(calendarAt(2016, 3, 6), calendarAt(2016, 3, 8)));
    // Monday the 1st and Saturday the 6th: only with equal week numbers.
    DateCalendar::setFirstWeekday(1);
    // With Sunday weeks, both dates lie in the week from 31 January to 6 February.
    EXPECT_TRUE(DateCalendar::sameWeekWithDate(calendarAt(2016, 2, 1), calendarAt(2016, 2, 6)));
    DateCalendar::setFirstWeekday(7);
    // With weeks starting on Saturday, the 6th opens a new week, so the same two dates now have
    // different week numbers.
    EXPECT_FALSE(DateCalendar::sameWeekWithDate(calendarAt(2016, 2, 1), calendarAt(2016, 2, 6)));
    // Six days apart, or across a month: never.
    DateCalendar::setFirstWeekday(1);
    // Both pairs do share a Sunday week, 6 to 12 March and 28 February to 5 March, so comparing
    // week numbers alone would answer yes here.
    EXPECT_FALSE(DateCalendar::sameWeekWithDate(calendarAt(2016, 3, 6), calendarAt(2016, 3, 12)));
    EXPECT_FALSE(DateCalendar::sameWeekWithDate(calendarAt(2016, 2, 29), calendarAt(2016, 3, 1)));
}

TEST_F(DateCalendarTest, AWeekBackAcrossDaylightSavingIsExactly168Hours)
{
    // qgetenv gives a null array when the variable is not set and an empty one when it is set to
    // nothing. The restoring code at the end relies on that difference.
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Changing the environment is not enough: tzset makes the C library read TZ again for its
    // local time conversions.
    tzset();
    const QDateTime summer = calendarAt(2016, 4, 1, 12);
    // 7200 seconds is UTC+2, Berlin's summer time. Where the local zone does not follow TZ, the
    // hours expected below would mean nothing, so the test reports that instead.
    if (summer.offsetFromUtc() == 7200) {
        // Clocks went forward on 27 March, inside this week. 12:00 on 1 April is 10:00 UTC, and
        // 168 hours earlier, 10:00 UTC on 25 March, the clock showed 11:00 at UTC+1.
        const QDateTime back = DateCalendar::associateDayOfThePreviousWeek(summer);
        EXPECT_EQ(back.secsTo(summer), 168 * 3600);
        EXPECT_EQ(back.time(), QTime(11, 0));
        // The calendar steps keep the wall clock instead.
        EXPECT_EQ(DateCalendar::previousDay(calendarAt(2016, 3, 28, 12)).time(), QTime(12, 0));
    } else {
        ADD_FAILURE() << "the local time zone did not follow TZ";
    }
    // The same with an explicit zone, whatever the machine's.
    const QTimeZone berlin("Europe/Berlin");
    // The opposite change: clocks went back on 30 October. 12:00 on the 31st is 11:00 UTC, and 168
    // hours earlier that same UTC time was 13:00 at UTC+2.
    const QDateTime zoned(QDate(2016, 10, 31), QTime(12, 0), berlin);
    const QDateTime zonedBack = DateCalendar::associateDayOfThePreviousWeek(zoned);
    EXPECT_EQ(zonedBack.secsTo(zoned), 168 * 3600);
    // Converting to Berlin before reading the clock makes the check independent of the zone in
    // which the function hands back its result.
    EXPECT_EQ(zonedBack.toTimeZone(berlin).time(), QTime(13, 0));
    // The checks above use EXPECT, so a failure still reaches this point; an ASSERT would return
    // early and leave Berlin set for later tests. A variable that was not set is removed again,
    // since an empty TZ is not the same as none.
    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();
}
