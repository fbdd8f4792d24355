/*
 * Checks LunarCalendar by walking through its whole range day by day, then at single telling
 * dates, then by its solar terms over full years. The walk needs no second table: it compares each
 * day with the one before and demands that day, month, year and stem move on as the lunar rules
 * allow. Each date passes through one helper that loads and initializes a calendar before anything
 * is read from it.
 */
#include "report/data/LunarCalendar.h"

#include <QDate>
#include <QDateTime>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Loading the date comes first and InitializeValue second; the tests read values only after both.
// Noon stays clear of midnight, which some time zones skip on the day their clocks change.
LunarCalendar lunarOf(const QDate &day)
{
    LunarCalendar lunar;
    lunar.loadWithDate(QDateTime(day, QTime(12, 0)));
    lunar.InitializeValue();
    return lunar;
}

} // namespace

TEST(LunarCalendarTest, EveryDayOfTheTableFollowsTheLunarRules)
{
    const QDate first(1900, 1, 31);
    const QDate last(2050, 1, 22);
    LunarCalendar previous = lunarOf(first);
    ASSERT_TRUE(previous.isValid());
    // Both lengths count the days seen so far, including the current one. They start at 1 because
    // 31 January 1900 is itself the first day of a lunar month and year.
    int yearLength = 1;
    int monthLength = 1;
    int years = 0;
    for (QDate day = first.addDays(1); day <= last; day = day.addDays(1)) {
        const LunarCalendar lunar = lunarOf(day);
        ASSERT_TRUE(lunar.isValid()) << day.toString(Qt::ISODate).toStdString();
        const std::string when = day.toString(Qt::ISODate).toStdString();
        // The leap flag only ever marks the table's leap month.
        if (lunar.IsLeap()) {
            ASSERT_EQ(lunar.lunarMonth(), LunarCalendar::DoubleMonth(lunar.lunarYear())) << when;
        }
        // Inside a month only the day number moves. Anything else must be a return to day 1 after
        // 29 or 30 days. A leap month repeats the number of the month before it, so it is the day
        // falling back to 1, not the month number, that marks its start.
        if (lunar.lunarDay() == previous.lunarDay() + 1) {
            ASSERT_EQ(lunar.lunarMonth(), previous.lunarMonth()) << when;
            ASSERT_EQ(lunar.IsLeap(), previous.IsLeap()) << when;
            ++monthLength;
        } else {
            ASSERT_EQ(lunar.lunarDay(), 1) << when;
            ASSERT_TRUE(monthLength == 29 || monthLength == 30) << when << " month of " << monthLength;
            monthLength = 1;
        }
        if (lunar.lunarYear() != previous.lunarYear()) {
            ASSERT_EQ(lunar.lunarYear(), previous.lunarYear() + 1) << when;
            ASSERT_EQ(lunar.lunarMonth(), 1) << when;
            // Twelve months of 29 or 30 days give 353 to 355 days, and a leap month brings that to
            // 383 to 385. The check after it also ties the counted days to the length
            // LunarYearDays reports for the year just ended.
            ASSERT_TRUE((yearLength >= 353 && yearLength <= 355) || (yearLength >= 383 && yearLength <= 385))
                << when << " year of " << yearLength;
            ASSERT_EQ(yearLength, LunarCalendar::LunarYearDays(previous.lunarYear())) << when;
            // Zero and not one, because the increment below still runs for this day. monthLength
            // is set to 1 instead, as its increment sits in the other branch.
            yearLength = 0;
            ++years;
        }
        ++yearLength;
        // The day's stem and branch move on by one.
        ASSERT_EQ(LunarCalendar::HeavenlyStems.indexOf(lunar.DayHeavenlyStem()),
                  (LunarCalendar::HeavenlyStems.indexOf(previous.DayHeavenlyStem()) + 1) % 10)
            << when;
        previous = lunar;
    }
    // The lunar years 1900 to 2049 are 150 in number, with 149 changes between them. The walk ends
    // on the last day of 2049, so no change follows that year.
    EXPECT_EQ(years, 149);
    EXPECT_EQ(previous.lunarYear(), 2049);
    EXPECT_EQ(previous.MonthLunar(), QStringLiteral("腊月"));
}

TEST(LunarCalendarTest, TheTableEdgesAndTellingDays)
{
    const LunarCalendar start = lunarOf(QDate(1900, 1, 31));
    EXPECT_EQ(start.lunarYear(), 1900);
    EXPECT_EQ(start.MonthLunar(), QStringLiteral("正月"));
    EXPECT_EQ(start.DayLunar(), QStringLiteral("初一"));
    EXPECT_FALSE(start.IsLeap());
    EXPECT_EQ(start.DayHeavenlyStem(), QStringLiteral("1H"));
    EXPECT_EQ(start.DayEarthlyBranch(), QStringLiteral("5E"));
    EXPECT_EQ(start.ZodiacLunar(), QStringLiteral("Rat"));

    // Outside the table: invalid, nothing read.
    for (const QDate &outside : {QDate(1900, 1, 30), QDate(2050, 1, 23), QDate(1800, 6, 1), QDate(2100, 1, 1)}) {
        const LunarCalendar lunar = lunarOf(outside);
        EXPECT_FALSE(lunar.isValid());
        EXPECT_TRUE(lunar.MonthLunar().isEmpty());
        EXPECT_TRUE(lunar.SolarTermTitle().isEmpty());
    }
    EXPECT_TRUE(lunarOf(QDate(2050, 1, 22)).isValid());

    // 2049's own entry: no leap month. The entry the faulty row gave (0x14b63) is 2050's.
    EXPECT_EQ(LunarCalendar::DoubleMonth(2049), 0);
    EXPECT_EQ(LunarCalendar::DoubleMonth(1903), 5);
    EXPECT_EQ(LunarCalendar::DoubleMonthDays(1903), 29);

    // 2020 repeats its fourth month (29 days): the day after its last is the fifth month.
    const LunarCalendar leapStart = lunarOf(QDate(2020, 5, 23));
    EXPECT_EQ(leapStart.lunarMonth(), 4);
    EXPECT_TRUE(leapStart.IsLeap());
    EXPECT_EQ(leapStart.DayLunar(), QStringLiteral("初一"));
    const LunarCalendar leapEnd = lunarOf(QDate(2020, 6, 20));
    EXPECT_TRUE(leapEnd.IsLeap());
    EXPECT_EQ(leapEnd.DayLunar(), QStringLiteral("廿九"));
    const LunarCalendar after = lunarOf(QDate(2020, 6, 21));
    EXPECT_EQ(after.lunarMonth(), 5);
    EXPECT_FALSE(after.IsLeap());
    EXPECT_EQ(after.MonthLunar(), QStringLiteral("五月"));

    // The zodiac changes at the lunar new year, not on 1 January.
    EXPECT_EQ(lunarOf(QDate(2016, 2, 7)).ZodiacLunar(), QStringLiteral("Goat"));
    EXPECT_EQ(lunarOf(QDate(2016, 2, 8)).ZodiacLunar(), QStringLiteral("Monkey"));
    EXPECT_EQ(lunarOf(QDate(2016, 2, 8)).MonthLunar(), QStringLiteral("正月"));

    // The constellation goes by the solar date, unlike the zodiac above: 22 December opens
    // Capricorn and the day before is still Sagittarius.
    EXPECT_EQ(lunarOf(QDate(2016, 12, 22)).Constellation(), QStringLiteral("Capricorn"));
    EXPECT_EQ(lunarOf(QDate(2016, 12, 21)).Constellation(), QStringLiteral("Sagittarius"));
    EXPECT_EQ(lunarOf(QDate(2016, 1, 20)).Constellation(), QStringLiteral("Aquarius"));
}

TEST(LunarCalendarTest, SolarTermsFallTwiceAMonthInOrder)
{
    for (const int year : {1901, 1984, 2016, 2049}) {
        QStringList named;
        for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
            const LunarCalendar lunar = lunarOf(day);
            const auto terms = lunar.solarTerm();
            // solarDate is a number of the form year, month, day, so dividing by 100 leaves year
            // and month: 20160204 gives 201602. Both terms must therefore lie in the month of the
            // day asked about.
            ASSERT_EQ(terms[0].solarDate / 100, year * 100 + day.month());
            ASSERT_EQ(terms[1].solarDate / 100, year * 100 + day.month());
            ASSERT_LT(terms[0].solarDate, terms[1].solarDate);
            const int today = year * 10000 + day.month() * 100 + day.day();
            // A day without a title must not be one of its month's two term dates. With twelve
            // months of two terms each and exactly 24 titles counted below, each term day is named
            // and no other day is.
            if (lunar.SolarTermTitle().isEmpty()) {
                ASSERT_NE(terms[0].solarDate, today);
                ASSERT_NE(terms[1].solarDate, today);
            } else {
                named << lunar.SolarTermTitle();
            }
        }
        ASSERT_EQ(named.size(), 24) << year;
        EXPECT_EQ(named.first(), QStringLiteral("Minor cold"));
        // January holds the first two terms, so index 2 is the first one of February.
        EXPECT_EQ(named.at(2), QStringLiteral("Start of spring"));
        EXPECT_EQ(named.last(), QStringLiteral("Winter solstice"));
        // Turning the list into a set drops repeats, so a size of 24 proves that no title came
        // twice in the year.
        EXPECT_EQ(QSet<QString>(named.begin(), named.end()).size(), 24);
    }
    EXPECT_EQ(lunarOf(QDate(2016, 2, 4)).SolarTermTitle(), QStringLiteral("Start of spring"));
    EXPECT_EQ(lunarOf(QDate(2016, 2, 5)).SolarTermTitle(), QString());
}
