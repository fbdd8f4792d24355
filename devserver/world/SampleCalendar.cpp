#include "world/SampleCalendar.h"

#include "report/data/LunarTable.h"

#include <QDate>
#include <QTime>
#include <QTimeZone>

namespace {

constexpr int kTenantOffsetSeconds = 8 * 3600;

// How far the tenant's clock is set from the machine's.
qint64 g_clockOffsetMs = 0;

} // namespace

namespace SampleCalendar {

QTimeZone zone()
{
    // A fixed offset rather than a named zone: the tenant's zone keeps no summer time, and a
    // machine without the zone database still answers the same.
    return QTimeZone(kTenantOffsetSeconds);
}

QDateTime now()
{
    return QDateTime::currentDateTimeUtc().addMSecs(g_clockOffsetMs).toTimeZone(zone());
}

void setClock(const QDateTime &moment)
{
    g_clockOffsetMs = moment.isValid() ? QDateTime::currentDateTimeUtc().msecsTo(moment) : 0;
}

QDateTime ago(qint64 seconds)
{
    return now().addSecs(-seconds);
}

QDate today()
{
    return now().date();
}

QDateTime on(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, zone());
}

QDateTime at(int days, const QTime &time)
{
    return on(today().addDays(days), time);
}

QString text(const QDateTime &time, const QString &pattern)
{
    return time.toTimeZone(zone()).toString(pattern);
}

QString text(int days, const QTime &time, const QString &pattern)
{
    return text(at(days, time), pattern);
}

LunarDay lunarDayOf(const QDate &date)
{
    // The table counts days from the first day of lunar 1900.
    const LunarTable::Day day = date.isValid() ? LunarTable::dayAt(QDate(1900, 1, 31).daysTo(date)) : LunarTable::Day();
    if (!day.valid)
        return {};
    return LunarDay{day.year, day.month, day.leap, day.day};
}

QString lunarText(const QDate &date)
{
    const LunarDay day = lunarDayOf(date);
    if (!day.isValid())
        return {};
    return (day.leapMonth ? QStringLiteral("闰") : QString()) + QString::fromUtf16(LunarTable::monthNames.at(day.month - 1))
           + QString::fromUtf16(LunarTable::dayNames.at(day.day - 1));
}

} // namespace SampleCalendar
