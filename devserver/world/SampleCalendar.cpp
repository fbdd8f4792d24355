#include "world/SampleCalendar.h"

#include "report/data/LunarTable.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

namespace {

constexpr int kTenantOffsetSeconds = 8 * 3600;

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
    return QDateTime::currentDateTimeUtc().toTimeZone(zone());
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
    static const QStringList months{
        QStringLiteral("正月"), QStringLiteral("二月"), QStringLiteral("三月"), QStringLiteral("四月"),
        QStringLiteral("五月"), QStringLiteral("六月"), QStringLiteral("七月"), QStringLiteral("八月"),
        QStringLiteral("九月"), QStringLiteral("十月"), QStringLiteral("冬月"), QStringLiteral("腊月")};
    static const QStringList tens{QStringLiteral("初"), QStringLiteral("十"), QStringLiteral("廿")};
    static const QStringList units{QStringLiteral("十"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                   QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("七"),
                                   QStringLiteral("八"), QStringLiteral("九")};
    const LunarDay day = lunarDayOf(date);
    if (!day.isValid())
        return {};
    // 初一…初十, 十一…二十, 廿一…三十: the tens sign of day 10, 20 and 30 is the one before.
    const int tensIndex = day.day % 10 == 0 ? day.day / 10 - 1 : day.day / 10;
    QString dayName = tens.at(tensIndex) + units.at(day.day % 10);
    if (day.day == 20)
        dayName = QStringLiteral("二十");
    else if (day.day == 30)
        dayName = QStringLiteral("三十");
    return (day.leapMonth ? QStringLiteral("闰") : QString()) + months.at(day.month - 1) + dayName;
}

} // namespace SampleCalendar
