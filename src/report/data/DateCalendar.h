#pragma once

#include <QDateTime>

#include <optional>

// Date parts, day, week and month boundaries, steps and comparisons in the device's current
// calendar: Gregorian, with a first weekday and a minimum number of days in the first week of
// a year. Weekdays are numbered 1 (Sunday) to 7 (Saturday). New dates keep the time zone of
// the date they come from; where a boundary keeps "the same time" it keeps the wall-clock
// time. Main thread only.
namespace DateCalendar {

struct Components
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;
    int weekdayOrdinal = 0;
};

// The current calendar's settings: by default the system locale's first day of the week and
// a first week of at least one day.
int firstWeekday();
void setFirstWeekday(int weekday);
int minimumDaysInFirstWeek();
void setMinimumDaysInFirstWeek(int days);
void resetCalendar();

// A date's parts. The last date asked for is kept with its parts, so asking one date for
// several parts in a row decomposes it once.
Components componentsOfDay(const QDateTime &date);
int year(const QDateTime &date);
int month(const QDateTime &date);
int day(const QDateTime &date);
int hour(const QDateTime &date);
int minute(const QDateTime &date);
int second(const QDateTime &date);
int weekday(const QDateTime &date);
int weekdayOrdinal(const QDateTime &date);
// The week of the month, as weekOfDayInMonth.
int week(const QDateTime &date);
int numberOfDaysInMonth(const QDateTime &date);
int numberOfWeeksInMonth(const QDateTime &date);
int weekOfDayInMonth(const QDateTime &date);
int weekOfDayInYear(const QDateTime &date);
bool isWeekendDay(const QDateTime &date);

QDateTime beginingOfDay(const QDateTime &date);
QDateTime endOfDay(const QDateTime &date);
QDateTime firstDayOfTheMonth(const QDateTime &date);
QDateTime lastDayOfTheMonth(const QDateTime &date);
QDateTime firstDayOfThePreviousMonth(const QDateTime &date);
QDateTime firstDayOfTheFollowingMonth(const QDateTime &date);
// One calendar month back or forward, the day clamped to the shorter month.
QDateTime associateDayOfThePreviousMonth(const QDateTime &date);
QDateTime associateDayOfTheFollowingMonth(const QDateTime &date);
QDateTime previousDay(const QDateTime &date);
QDateTime followingDay(const QDateTime &date);

QDateTime firstDayOfTheWeek(const QDateTime &date);
std::optional<QDateTime> firstDayOfTheWeekInTheMonth(const QDateTime &date);
std::optional<QDateTime> firstDayOfThePreviousWeekInTheMonth(const QDateTime &date);
std::optional<QDateTime> firstDayOfTheFollowingWeekInTheMonth(const QDateTime &date);
std::optional<QDateTime> firstDayOfTheLastWeekInPreviousMonth(const QDateTime &date);
std::optional<QDateTime> firstDayOfTheFirstWeekInFollowingMonth(const QDateTime &date);
int numberOfDaysInTheWeekInMonth(const QDateTime &date);
// Exactly 604,800 seconds back, so across a change of daylight saving time the wall-clock
// hour moves by one.
QDateTime associateDayOfThePreviousWeek(const QDateTime &date);
QDateTime associateDayOfTheFollowingWeek(const QDateTime &date);

bool sameDayWithDate(const QDateTime &date, const QDateTime &other);
bool sameMonthWithDate(const QDateTime &date, const QDateTime &other);
// Same year and month, at most five days apart, and either one of them a Sunday or both in
// the same week of the year.
bool sameWeekWithDate(const QDateTime &date, const QDateTime &other);

} // namespace DateCalendar
