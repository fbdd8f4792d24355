/*
 * Checks date texts in two groups: relative wording measured against a clock the test fixes, and
 * plain pattern reading and writing that needs no current time. Tests on the RelativeTime fixture
 * must call setNow() before asking for a text, and may call it again to move to another moment.
 * The StringDate functions take text, read it into a date and then give the same wordings as
 * DateFormat, so a text that cannot be read ends up like an absent date.
 */
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/foundation/StringDate.h"

#include <gtest/gtest.h>

namespace {

// Builds a local time, which is also what the formatted texts show, so the expected strings do not
// depend on the machine's time zone.
QDateTime at(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// Steps the clock the relative-time texts read; the system clock comes back afterwards.
class RelativeTime : public ::testing::Test
{
protected:
    // The lambda keeps its own copy of the time, so it stays valid after the caller's argument is
    // gone. A later call replaces the clock set before.
    void setNow(const QDateTime &now)
    {
        DateFormat::setClock([now] { return now; });
    }
    // Runs even when a fatal assertion ends the test body early, so a fixed time cannot reach the
    // tests that follow.
    void TearDown() override { DateFormat::setClock({}); }
};

} // namespace

TEST_F(RelativeTime, OffsetsAroundTheMinuteAndHourBoundaries)
{
    // Noon leaves room on both sides: an hour back is still today, and exactly 86400 seconds back
    // is noon yesterday.
    const QDateTime now = at(2024, 6, 15, 12, 0);
    setNow(now);
    const struct
    {
        // Positive values lie in the past, negative ones in the future; a future date reads as
        // "just now".
        qint64 secondsAgo;
        // Both types agree up to 3600 seconds. After that type A counts hours until 86400 and only
        // then names the day, while type B names the calendar day with the time straight away. The
        // limits are inclusive: 60 seconds is still "just now" and 61 is one minute, 3600 is 60
        // minutes and 3601 is one hour.
        const char *typeA;
        const char *typeB;
    } cases[] = {
        {0, "刚刚", "刚刚"},
        {60, "刚刚", "刚刚"},
        {61, "1 分钟前", "1 分钟前"},
        {3599, "59 分钟前", "59 分钟前"},
        {3600, "60 分钟前", "60 分钟前"},
        {3601, "1 小时前", "今天 10:59"},
        {86400, "24 小时前", "昨天 12:00"},
        {86401, "昨天", "昨天 11:59"},
        {2 * 86400, "前天", "前天 12:00"},
        {3 * 86400, "06.12", "06.12 12:00"},
        {-1, "刚刚", "刚刚"},
        {-7200, "刚刚", "刚刚"},
    };
    for (const auto &c : cases) {
        // Negating the offset moves a past date back and a future one forward: -7200 gives a date
        // two hours ahead of the clock.
        const QDateTime date = now.addSecs(-c.secondsAgo);
        EXPECT_EQ(DateFormat::showTimeByTypeA(date), QString::fromUtf8(c.typeA)) << c.secondsAgo;
        EXPECT_EQ(DateFormat::showTimeByTypeB(date), QString::fromUtf8(c.typeB)) << c.secondsAgo;
        // showTimeFormatB is held to the same texts as showTimeByTypeB, so a change to one must be
        // matched in the other.
        EXPECT_EQ(DateFormat::showTimeFormatB(date), QString::fromUtf8(c.typeB)) << c.secondsAgo;
    }
    // Fractions of a second count toward the minute.
    EXPECT_EQ(DateFormat::showTimeByTypeA(now.addMSecs(-60500)), QStringLiteral("1 分钟前"));
}

TEST_F(RelativeTime, CalendarDaysDecideTodayYesterdayAndTheDayBefore)
{
    // Shortly after midnight an hour ago is yesterday.
    setNow(at(2024, 6, 15, 0, 30));
    // 23:29:59 is 3601 seconds before 00:30, one second past the inclusive 60-minute limit, so
    // type A has just switched to hours.
    EXPECT_EQ(DateFormat::showTimeByTypeA(at(2024, 6, 14, 23, 29, 59)), QStringLiteral("1 小时前"));
    EXPECT_EQ(DateFormat::showTimeByTypeB(at(2024, 6, 14, 23, 29, 59)), QStringLiteral("昨天 23:29"));

    // Within a day the hours text wins over "yesterday" in type A.
    setNow(at(2024, 6, 15, 10, 0));
    EXPECT_EQ(DateFormat::showTimeByTypeA(at(2024, 6, 14, 11, 0)), QStringLiteral("23 小时前"));
    EXPECT_EQ(DateFormat::showTimeByTypeB(at(2024, 6, 14, 11, 0)), QStringLiteral("昨天 11:00"));

    // The day before yesterday carries into the previous month (a leap February here).
    setNow(at(2024, 3, 1, 10, 0));
    // 25 hours back is beyond the hours text, so type A now goes by calendar day.
    EXPECT_EQ(DateFormat::showTimeByTypeA(at(2024, 2, 29, 9, 0)), QStringLiteral("昨天"));
    EXPECT_EQ(DateFormat::showTimeByTypeA(at(2024, 2, 28, 9, 0)), QStringLiteral("前天"));
    // The calendar date decides, not elapsed hours: 23:59 on the 28th and 00:00 on the 29th are
    // one minute apart, about 34 hours back, yet only the first is two dates before 1 March.
    EXPECT_TRUE(DateFormat::isTheDayBeforeYestoday(at(2024, 2, 28, 23, 59)));
    EXPECT_FALSE(DateFormat::isTheDayBeforeYestoday(at(2024, 2, 29, 0, 0)));
    EXPECT_FALSE(DateFormat::isTheDayBeforeYestoday(at(2024, 2, 27, 23, 59)));
    EXPECT_FALSE(DateFormat::isTheDayBeforeYestoday(QDateTime()));
    EXPECT_EQ(DateFormat::showTimeByTypeA(at(2024, 2, 27, 9, 0)), QStringLiteral("02.27"));

    // Across the new year: yesterday is still yesterday, older dates carry the year.
    setNow(at(2024, 1, 1, 10, 0));
    EXPECT_EQ(DateFormat::showTimeByTypeA(at(2023, 12, 31, 9, 0)), QStringLiteral("昨天"));
    EXPECT_EQ(DateFormat::showTimeByTypeB(at(2023, 12, 30, 9, 5)), QStringLiteral("前天 09:05"));
    // Four days back is past the named days, and the year differs from the clock's, so it is
    // written in front.
    EXPECT_EQ(DateFormat::showTimeByTypeA(at(2023, 12, 28, 9, 0)), QStringLiteral("2023.12.28"));
    EXPECT_EQ(DateFormat::showTimeByTypeB(at(2023, 12, 28, 9, 0)), QStringLiteral("2023.12.28 09:00"));
}

TEST_F(RelativeTime, TypeCAndAbsentDates)
{
    // Type C has no relative wording, even for a minute ago; it adds the year only when that
    // differs from the clock's.
    setNow(at(2024, 6, 15, 12, 0));
    EXPECT_EQ(DateFormat::showTimeByTypeC(at(2024, 6, 15, 11, 59)), QStringLiteral("06-15 11:59"));
    EXPECT_EQ(DateFormat::showTimeByTypeC(at(2024, 1, 2, 3, 4)), QStringLiteral("01-02 03:04"));
    EXPECT_EQ(DateFormat::showTimeByTypeC(at(2023, 12, 31, 23, 0)), QStringLiteral("2023-12-31 23:00"));
    EXPECT_EQ(DateFormat::showTimeByTypeC(QDateTime()), QStringLiteral(""));
    // Qt treats a null and an empty QString as equal, so the comparison above cannot tell them
    // apart and this check is needed.
    EXPECT_FALSE(DateFormat::showTimeByTypeC(QDateTime()).isNull());
    EXPECT_EQ(DateFormat::showTimeByTypeA(QDateTime()), QStringLiteral("刚刚"));
    EXPECT_EQ(DateFormat::showTimeByTypeB(QDateTime()), QStringLiteral("刚刚"));
}

TEST_F(RelativeTime, StringRulesParseFirst)
{
    setNow(at(2024, 6, 15, 12, 0));
    EXPECT_EQ(StringDate::convertRuleA(QStringLiteral("2024-06-15 11:59:30")), QStringLiteral("刚刚"));
    // 09:00 to 12:00 is 10800 seconds, which divided by 3600 gives 3 hours.
    EXPECT_EQ(StringDate::convertRuleA(QStringLiteral("2024-06-15 09:00:00")), QStringLiteral("3 小时前"));
    EXPECT_EQ(StringDate::convertRuleB(QStringLiteral("2024-06-15 09:00:00")), QStringLiteral("今天 09:00"));
    // The default pattern needs seconds. Without them the text is unreadable and gets the wording
    // of an absent date, not an error.
    EXPECT_EQ(StringDate::convertRuleB(QStringLiteral("2024-06-15 09:00")), QStringLiteral("刚刚"));
    EXPECT_EQ(StringDate::convertRuleB(QStringLiteral("yesterday")), QStringLiteral("刚刚"));
    EXPECT_EQ(StringDate::convertRuleBByFormatter(QStringLiteral("2024/06/14 08:00:00"), QStringLiteral("yyyy/MM/dd HH:mm:ss")),
              QStringLiteral("昨天 08:00"));
    EXPECT_EQ(StringDate::convertRuleAByFormatter(QStringLiteral("2023-05-04"), QStringLiteral("yyyy-MM-dd")),
              QStringLiteral("2023.05.04"));
    // With a null pattern this date-only text is not read, so the result is again that of an
    // absent date.
    EXPECT_EQ(StringDate::convertRuleAByFormatter(QStringLiteral("2023-05-04"), QString()), QStringLiteral("刚刚"));
}

TEST(DateFormat, StringWithFormatWritesPatternsInLocalTime)
{
    const QDateTime date = at(2024, 6, 5, 8, 5, 9);
    const struct
    {
        // A null format selects year to minute without seconds. Single letters such as M write no
        // leading zero. Two quotes in a row stand for one literal quote, inside or outside a
        // quoted section: in the last row the first quote opens a section, the next two write a
        // quote, x follows and the fourth closes it; after the hour, four quotes write two.
        QString format;
        const char *expected;
    } cases[] = {
        {QString(), "2024-06-05 08:05"},
        {QStringLiteral("yyyy-MM-dd HH:mm:ss"), "2024-06-05 08:05:09"},
        {QStringLiteral("yyyy.MM.dd"), "2024.06.05"},
        {QStringLiteral("M/d H:m"), "6/5 8:5"},
        {QStringLiteral("yyyy年MM月dd日"), "2024年06月05日"},
        {QStringLiteral("今天 HH:mm"), "今天 08:05"},
        {QStringLiteral("'at' HH:mm 'o''clock'"), "at 08:05 o'clock"},
        {QStringLiteral("''HH''"), "'08'"},
        {QStringLiteral("'''x' HH''''"), "'x 08''"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DateFormat::stringWithFormat(date, c.format), QString::fromUtf8(c.expected)) << c.format.toStdString();
    // An invalid date gives a null string whatever the pattern, which lets callers tell it from a
    // written date.
    EXPECT_TRUE(DateFormat::stringWithFormat(QDateTime(), QStringLiteral("yyyy")).isNull());
    // A moment given in UTC is written as the local clock shows it.
    const QDateTime utc = date.toUTC();
    EXPECT_EQ(DateFormat::stringWithFormat(utc, QStringLiteral("HH:mm")), QStringLiteral("08:05"));
}

TEST(DateFormat, ReadingDates)
{
    EXPECT_EQ(DateFormat::dateFromString(QStringLiteral("2016-05-03 08:30:00")), at(2016, 5, 3, 8, 30));
    // Month, day and hour may have one digit here, although the padded form is read too.
    EXPECT_EQ(DateFormat::dateFromString(QStringLiteral("2016-5-3 8:30:00")), at(2016, 5, 3, 8, 30));
    // Passing a null pattern is not the same as leaving it out: null reads up to the minute, while
    // the one-argument form requires seconds.
    EXPECT_EQ(DateFormat::dateFromString(QStringLiteral("2016-05-03 08:30"), QString()), at(2016, 5, 3, 8, 30));
    EXPECT_EQ(DateFormat::dateFromString(QStringLiteral("2016-05-03"), QStringLiteral("yyyy-MM-dd")), at(2016, 5, 3, 0, 0));
    EXPECT_EQ(StringDate::parseByFormatter(QStringLiteral("2016/05/03 08:30:07"), QStringLiteral("yyyy/MM/dd HH:mm:ss")),
              at(2016, 5, 3, 8, 30, 7));
    EXPECT_EQ(StringDate::parse(QStringLiteral("2016-05-03 08:30:07")), at(2016, 5, 3, 8, 30, 7));
    // The whole text must match and name a real day: missing seconds, trailing words and 30
    // February are each refused.
    const char *unreadable[] = {"2016-05-03 08:30", "2016-05-03 08:30:00 extra", "2016-02-30 10:00:00", "abc", ""};
    for (const char *text : unreadable)
        EXPECT_FALSE(DateFormat::dateFromString(QString::fromLatin1(text)).isValid()) << text;
}

// Answers' timestamps are read by a quick path; it must read every text as Qt's parser reads
// the same pattern, the edges of each field and the shapes it leaves to that parser included.
TEST(DateFormat, TimestampsReadAsTheGeneralParserReadsThem)
{
    const char *texts[] = {"2016-05-03 08:30:07", "2016-5-3 8:3:7",      "2024-02-29 23:59:59", "2023-02-29 12:00:00",
                           "2016-12-31 00:00:00", "2016-13-01 00:00:00", "2016-00-10 00:00:00", "2016-05-00 00:00:00",
                           "2016-05-03 24:00:00", "2016-05-03 08:60:00", "2016-05-03 08:30:60", "2016-05-03 008:30:00",
                           "2016-05-03  08:30:00", "2016-05-03T08:30:00", "16-05-03 08:30:00",  "20160-05-03 08:30:00",
                           "2016-05-03 08:30:00 ", " 2016-05-03 08:30:00", "+2016-05-03 08:30:00", "2016-5-3 8:30"};
    for (const char *text : texts) {
        const QString string = QString::fromLatin1(text);
        // The expected value comes from Qt at run time instead of being written out, so the two
        // readers are compared directly. The single-letter fields accept one or two digits.
        const QDateTime general = QDateTime::fromString(string, QStringLiteral("yyyy-M-d H:m:s"));
        const QDateTime read = DateFormat::dateFromString(string);
        EXPECT_EQ(read.isValid(), general.isValid()) << text;
        if (general.isValid()) {
            EXPECT_EQ(read, general) << text;
        }
    }
    // Digits of other scripts are not taken for the plain ones.
    EXPECT_EQ(DateFormat::dateFromString(QStringLiteral("２０１６-05-03 08:30:00")).isValid(),
              QDateTime::fromString(QStringLiteral("２０１６-05-03 08:30:00"), QStringLiteral("yyyy-M-d H:m:s")).isValid());
}

// Reads with the first pattern and writes with the second. When the reading fails the result is
// null, except that equal patterns return the input without needing a readable date.
TEST(StringDate, ConvertFromFormatterToFormatter)
{
    const QString full = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(StringDate::convertFromFormatter(QStringLiteral("2016-05-03 08:30:00"), full, QStringLiteral("MM-dd")),
              QStringLiteral("05-03"));
    EXPECT_EQ(StringDate::convertFromFormatter(QStringLiteral("2016-05-03"), QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy年M月d日")),
              QStringLiteral("2016年5月3日"));
    // Equal patterns give the text itself, date or not.
    EXPECT_EQ(StringDate::convertFromFormatter(QStringLiteral("whatever"), full, full), QStringLiteral("whatever"));
    EXPECT_TRUE(StringDate::convertFromFormatter(QStringLiteral("whatever"), full, QStringLiteral("MM-dd")).isNull());
}
