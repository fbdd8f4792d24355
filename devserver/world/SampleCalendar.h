#pragma once

#include <QDateTime>
#include <QString>

class QTimeZone;

// The calendar of the sample world: the sample tenant lives at UTC+8, so "today", "now" and
// every time the back end writes are that zone's, whatever zone the machine is set to. The
// samples are dated as offsets from today, so what they say holds on any day the back end runs.
namespace SampleCalendar {

// The tenant's zone.
QTimeZone zone();
// The current moment in the tenant's zone.
QDateTime now();
// Makes the tenant's clock read `moment` now and run on from there, so that a test can run the
// back end at any hour of the tenant's day; made before a server, it dates the samples too.
// An invalid moment puts the clock back on the machine's time.
void setClock(const QDateTime &moment);
// A moment `seconds` before now: the samples' past, which no hour of the day puts ahead of now.
QDateTime ago(qint64 seconds);
// The tenant's date of today.
QDate today();
// A wall-clock time in the tenant's zone on a date.
QDateTime on(const QDate &date, const QTime &time);
// The same, `days` from today (negative: before).
QDateTime at(int days, const QTime &time);

// A time as the services write it, in the tenant's zone: "yyyy-MM-dd HH:mm:ss" unless a
// pattern is given.
QString text(const QDateTime &time, const QString &pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss"));
// The same, `days` from today at a wall-clock time.
QString text(int days, const QTime &time, const QString &pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss"));


// A day of the Chinese lunisolar calendar.
struct LunarDay
{
    // The Gregorian year in which this lunar year began.
    int year = 0;
    int month = 0;  // 1–12
    bool leapMonth = false;
    int day = 0;    // 1–30
    bool isValid() const { return month > 0; }
};
// The lunar day of a Gregorian date.
LunarDay lunarDayOf(const QDate &date);
// Its name as the services send it: "二月初八", "闰四月十五", "腊月三十"; empty outside the
// lunar years 1900 to 2049.
QString lunarText(const QDate &date);

} // namespace SampleCalendar
