/*
 * Works out date parts, boundaries and steps on the plain QDate, then puts the resulting day back
 * on a copy of the original QDateTime, which carries its zone along. The settings and the last
 * decomposed date live in function-local statics without a lock, so calls must stay on one thread.
 * Each accepted change of settings raises a generation number, and kept parts are reused only
 * while that number still matches. The in-month week functions build on the week start and return
 * an empty optional when there is no such week.
 */
#include "report/data/DateCalendar.h"

#include <QLocale>

#include <cstdlib>

namespace {

struct CalendarSettings
{
    // The 0 is only a placeholder outside the valid 1 to 7; calendarSettings() starts from the
    // system locale instead.
    int firstWeekday = 0;
    int minimumDays = 1;
    // Changes with the settings, so that kept components are not reused across them.
    quint64 generation = 0;
};

int systemFirstWeekday()
{
    // Qt numbers Monday 1 to Sunday 7. The remainder moves Sunday to the front: 7 % 7 + 1 = 1,
    // while Monday gives 2 and Saturday 7.
    return int(QLocale::system().firstDayOfWeek()) % 7 + 1;
}

CalendarSettings &calendarSettings()
{
    static CalendarSettings settings{systemFirstWeekday(), 1, 0};
    return settings;
}

int weekdayOfDate(const QDate &date)
{
    // Same renumbering as for the locale's first day. An invalid date has dayOfWeek() 0 and
    // therefore also comes out as 1.
    return date.dayOfWeek() % 7 + 1;
}

// The kept date and its parts. Keyed by the instant and the offset it is shown at, since the
// same instant has other parts in another zone.
struct ComponentSlot
{
    bool filled = false;
    qint64 msecs = 0;
    int offset = 0;
    quint64 generation = 0;
    DateCalendar::Components components;
};

ComponentSlot &componentSlot()
{
    static ComponentSlot slot;
    return slot;
}

// The same date with another day and wall-clock time, in its own zone.
QDateTime calendarWithDateAndTime(const QDateTime &date, const QDate &day, const QTime &time)
{
    // Changing a copy, rather than building a date from day and time alone, is what keeps the zone
    // of the source.
    QDateTime result = date;
    result.setDate(day);
    result.setTime(time);
    return result;
}

QDateTime calendarWithDay(const QDateTime &date, const QDate &day)
{
    return calendarWithDateAndTime(date, day, date.time());
}

QDate calendarWeekStart(const QDate &day)
{
    // Adding 7 keeps the left side of the remainder from going negative. With Monday (2) as first
    // weekday, a Sunday (1) gives (1 - 2 + 7) % 7 = 6 days back; a Monday gives 0 and stays where
    // it is.
    const int offset = (weekdayOfDate(day) - calendarSettings().firstWeekday + 7) % 7;
    return day.addDays(-offset);
}

// The first day of week 1 of a year: the week holding 1 January when that week has enough
// days in the year, else the week after it.
QDate firstWeekOfYearStart(int year)
{
    const QDate newYear(year, 1, 1);
    const QDate start = calendarWeekStart(newYear);
    // The days from the week's start to 1 January belong to the old year, and the rest of the
    // seven to the new one. With weeks from Monday and 1 January on a Thursday, 3 days are old and
    // 4 new: a minimum of 4 keeps this week as week 1, a minimum of 5 moves on to the next.
    const qint64 daysInYear = 7 - start.daysTo(newYear);
    return daysInYear >= calendarSettings().minimumDays ? start : start.addDays(7);
}

int calendarWeeksToHold(int days)
{
    // Rounds up to whole weeks: 7 days fit in 1 week, 8 days need 2.
    return days <= 0 ? 0 : (days + 6) / 7;
}

} // namespace

namespace DateCalendar {

int firstWeekday()
{
    return calendarSettings().firstWeekday;
}

void setFirstWeekday(int weekday)
{
    // A number outside 1 to 7 is ignored, so the setting and the generation stay as they were.
    if (weekday < 1 || weekday > 7)
        return;
    calendarSettings().firstWeekday = weekday;
    ++calendarSettings().generation;
}

int minimumDaysInFirstWeek()
{
    return calendarSettings().minimumDays;
}

void setMinimumDaysInFirstWeek(int days)
{
    if (days < 1 || days > 7)
        return;
    calendarSettings().minimumDays = days;
    ++calendarSettings().generation;
}

void resetCalendar()
{
    calendarSettings().firstWeekday = systemFirstWeekday();
    calendarSettings().minimumDays = 1;
    // The generation keeps counting up instead of going back to 0; otherwise parts kept under an
    // earlier generation could match again.
    ++calendarSettings().generation;
}

Components componentsOfDay(const QDateTime &date)
{
    ComponentSlot &slot = componentSlot();
    const qint64 msecs = date.toMSecsSinceEpoch();
    const int offset = date.offsetFromUtc();
    // The filled flag matters for the very first call: an empty slot holds instant 0, offset 0 and
    // generation 0, which would pass for 1 January 1970 UTC and return parts that are all zero.
    if (slot.filled && slot.msecs == msecs && slot.offset == offset && slot.generation == calendarSettings().generation)
        return slot.components;
    Components parts;
    const QDate day = date.date();
    const QTime time = date.time();
    parts.year = day.year();
    parts.month = day.month();
    parts.day = day.day();
    parts.hour = time.hour();
    parts.minute = time.minute();
    parts.second = time.second();
    parts.weekday = weekdayOfDate(day);
    // Tells which occurrence of its weekday in the month this day is: days 1 to 7 give 1, day 8
    // gives 2, and day 15 gives 14 / 7 + 1 = 3.
    parts.weekdayOrdinal = (day.day() - 1) / 7 + 1;
    slot = ComponentSlot{true, msecs, offset, calendarSettings().generation, parts};
    return parts;
}

int year(const QDateTime &date) { return componentsOfDay(date).year; }
int month(const QDateTime &date) { return componentsOfDay(date).month; }
int day(const QDateTime &date) { return componentsOfDay(date).day; }
int hour(const QDateTime &date) { return componentsOfDay(date).hour; }
int minute(const QDateTime &date) { return componentsOfDay(date).minute; }
int second(const QDateTime &date) { return componentsOfDay(date).second; }
int weekday(const QDateTime &date) { return componentsOfDay(date).weekday; }
int weekdayOrdinal(const QDateTime &date) { return componentsOfDay(date).weekdayOrdinal; }

int week(const QDateTime &date)
{
    return weekOfDayInMonth(date);
}

int numberOfDaysInMonth(const QDateTime &date)
{
    return date.date().daysInMonth();
}

int numberOfWeeksInMonth(const QDateTime &date)
{
    // Adding 1 minus the day number steps back to the 1st: from the 20th that is 19 days.
    const int firstWeekdayOfMonth = weekdayOfDate(date.date().addDays(1 - date.date().day()));
    // The weekday of the 1st less one is the number of blank cells before it. A 31-day month whose
    // 1st is a Friday (6) takes 6 + 31 - 1 = 36 cells, so 6 weeks.
    return calendarWeeksToHold(firstWeekdayOfMonth + numberOfDaysInMonth(date) - 1);
}

int weekOfDayInMonth(const QDateTime &date)
{
    const int firstWeekdayOfMonth = weekdayOfDate(date.date().addDays(1 - date.date().day()));
    // Same sum as for the whole month, but only up to this day. With the 1st on a Friday (6), the
    // 2nd gives 7 cells and week 1, the 3rd gives 8 cells and week 2.
    return calendarWeeksToHold(firstWeekdayOfMonth + date.date().day() - 1);
}

int weekOfDayInYear(const QDateTime &date)
{
    const QDate day = date.date();
    // Checked first because the last days of December can already lie in week 1 of the next year.
    // With weeks from Sunday and a minimum of 1, 1 January 2025 is a Wednesday, so 29 December
    // 2024 is already in week 1.
    if (day >= firstWeekOfYearStart(day.year() + 1))
        return 1;
    QDate start = firstWeekOfYearStart(day.year());
    // Happens only with a minimum above 1. With weeks from Monday and a minimum of 4, week 1 of
    // 2023 starts on 2 January, so 1 January 2023 is counted from 3 January 2022: 363 days, week
    // 52.
    if (day < start)
        start = firstWeekOfYearStart(day.year() - 1);
    return int(start.daysTo(day) / 7) + 1;
}

bool isWeekendDay(const QDateTime &date)
{
    const int number = weekday(date);
    return number == 1 || number == 7;
}

QDateTime beginingOfDay(const QDateTime &date)
{
    return calendarWithDateAndTime(date, date.date(), QTime(0, 0, 0));
}

QDateTime endOfDay(const QDateTime &date)
{
    return calendarWithDateAndTime(date, date.date(), QTime(23, 59, 59));
}

QDateTime firstDayOfTheMonth(const QDateTime &date)
{
    return calendarWithDay(date, QDate(date.date().year(), date.date().month(), 1));
}

QDateTime lastDayOfTheMonth(const QDateTime &date)
{
    const QDate day = date.date();
    return calendarWithDay(date, QDate(day.year(), day.month(), day.daysInMonth()));
}

QDateTime firstDayOfThePreviousMonth(const QDateTime &date)
{
    // Moving by a month first is sound because the day is clamped: 31 March goes to the end of
    // February, never past it, and then to the 1st.
    return firstDayOfTheMonth(associateDayOfThePreviousMonth(date));
}

QDateTime firstDayOfTheFollowingMonth(const QDateTime &date)
{
    return firstDayOfTheMonth(associateDayOfTheFollowingMonth(date));
}

QDateTime associateDayOfThePreviousMonth(const QDateTime &date)
{
    return calendarWithDay(date, date.date().addMonths(-1));
}

QDateTime associateDayOfTheFollowingMonth(const QDateTime &date)
{
    return calendarWithDay(date, date.date().addMonths(1));
}

QDateTime previousDay(const QDateTime &date)
{
    return calendarWithDay(date, date.date().addDays(-1));
}

QDateTime followingDay(const QDateTime &date)
{
    return calendarWithDay(date, date.date().addDays(1));
}

QDateTime firstDayOfTheWeek(const QDateTime &date)
{
    return calendarWithDateAndTime(date, calendarWeekStart(date.date()), QTime(0, 0, 0));
}

std::optional<QDateTime> firstDayOfTheWeekInTheMonth(const QDateTime &date)
{
    if (!date.isValid())
        return std::nullopt;
    const QDateTime weekStart = firstDayOfTheWeek(date);
    const QDateTime monthStart = firstDayOfTheMonth(date);
    // A week start lies at most six days back, so comparing the month numbers is enough to see
    // whether it fell into the month before; the 1st then stands in for it.
    if (weekStart.date().month() == monthStart.date().month())
        return weekStart;
    return monthStart;
}

std::optional<QDateTime> firstDayOfThePreviousWeekInTheMonth(const QDateTime &date)
{
    const std::optional<QDateTime> start = firstDayOfTheWeekInTheMonth(date);
    if (!start || weekdayOfDate(start->date()) > 1)
        return std::nullopt;
    const int startDay = start->date().day();
    if (startDay >= 8)
        return calendarWithDay(date, date.date().addDays(-7));
    // A start on the 2nd to the 7th leaves only a cut-off week before it, which begins on the 1st.
    // A start on the 1st leaves none in this month.
    if (startDay >= 2)
        return firstDayOfTheMonth(date);
    return std::nullopt;
}

std::optional<QDateTime> firstDayOfTheFollowingWeekInTheMonth(const QDateTime &date)
{
    const std::optional<QDateTime> start = firstDayOfTheWeekInTheMonth(date);
    // The week's last day is its start plus 6. In a 30-day month a start on the 24th reaches the
    // 30th, so no week follows; a start on the 23rd ends on the 29th and one does.
    if (!start || start->date().day() + 6 >= numberOfDaysInMonth(date))
        return std::nullopt;
    return calendarWithDay(date, date.date().addDays(6));
}

std::optional<QDateTime> firstDayOfTheLastWeekInPreviousMonth(const QDateTime &date)
{
    // Subtracting the day number lands on the last day of the month before, whatever that month's
    // length.
    const QDate previous = date.date().addDays(-date.date().day());
    return firstDayOfTheWeekInTheMonth(calendarWithDateAndTime(date, previous, QTime(0, 0, 0)));
}

std::optional<QDateTime> firstDayOfTheFirstWeekInFollowingMonth(const QDateTime &date)
{
    return firstDayOfTheWeekInTheMonth(firstDayOfTheFollowingMonth(date));
}

int numberOfDaysInTheWeekInMonth(const QDateTime &date)
{
    const QDateTime weekStart = firstDayOfTheWeek(date);
    const std::optional<QDateTime> inMonth = firstDayOfTheWeekInTheMonth(date);
    if (!inMonth)
        return 0;
    if (weekStart.date().month() == inMonth->date().month()) {
        // Counts both ends: a week starting on the 29th of a 31-day month has 31 - 29 + 1 = 3 days
        // in it. Larger results are capped at a full week of 7.
        const int left = weekStart.date().daysInMonth() - weekStart.date().day() + 1;
        return left <= 6 ? left : 7;
    }
    return 8 - weekdayOfDate(inMonth->date());
}

QDateTime associateDayOfThePreviousWeek(const QDateTime &date)
{
    return date.addSecs(-604800);
}

QDateTime associateDayOfTheFollowingWeek(const QDateTime &date)
{
    const int days = numberOfDaysInMonth(date);
    const int today = day(date);
    const int weekdayNumber = weekday(date);
    // A week on is taken as it is while it stays in the month. Otherwise today + 8 - weekday is
    // the coming Sunday: if that is still in the month the answer is the month's last day, else
    // the 1st of the next. In a 30-day month, Wednesday the 25th gives Sunday the 29th and so the
    // 30th; Sunday the 27th gives 34 and so the next 1st.
    if (today + 7 <= days)
        return calendarWithDay(date, date.date().addDays(7));
    if (today + 8 - weekdayNumber <= days)
        return calendarWithDay(date, date.date().addDays(days - today));
    return firstDayOfTheFollowingMonth(date);
}

bool sameDayWithDate(const QDateTime &date, const QDateTime &other)
{
    return date.date() == other.date();
}

bool sameMonthWithDate(const QDateTime &date, const QDateTime &other)
{
    return date.date().year() == other.date().year() && date.date().month() == other.date().month();
}

bool sameWeekWithDate(const QDateTime &date, const QDateTime &other)
{
    if (date.date().year() != other.date().year())
        return false;
    const int apart = std::abs(date.date().day() - other.date().day());
    if (date.date().month() != other.date().month() || apart > 5)
        return false;
    if (weekdayOfDate(date.date()) == 1 || weekdayOfDate(other.date()) == 1)
        return true;
    return weekOfDayInYear(date) == weekOfDayInYear(other);
}

} // namespace DateCalendar
