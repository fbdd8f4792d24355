/*
 * Breaks a length in seconds into calendar parts and writes it as a clock-like text. The text is
 * built from the parts, so both treat odd input alike.
 */
#include "toolkit/picker/DateTimeInterval.h"

#include <QDateTime>

#include <cmath>

namespace DateTimeInterval {

Components componetsWithTimeInterval(double seconds)
{
    // Fractions of a second are dropped.
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? qint64(seconds) : 0;
    const QDateTime from = QDateTime::currentDateTimeUtc();
    const QDateTime to = from.addSecs(whole);
    Components parts;
    // Whole months first (a month is as long as the calendar says), then the rest in seconds.
    QDateTime cursor = from;
    // The plain month difference can be one too many. From 31 January to 1 March it is 2, but two
    // months on is 31 March, past the end, so the loop brings it down to 1.
    qint64 months = (to.date().year() - from.date().year()) * 12 + to.date().month() - from.date().month();
    while (months > 0 && cursor.addMonths(int(months)) > to)
        --months;
    cursor = cursor.addMonths(int(months));
    parts.year = months / 12;
    parts.month = months % 12;
    qint64 rest = cursor.secsTo(to);
    parts.day = rest / 86400;
    rest %= 86400;
    parts.hour = rest / 3600;
    rest %= 3600;
    parts.minute = rest / 60;
    parts.second = rest % 60;
    return parts;
}

QString timeDescriptionOfTimeInterval(double seconds)
{
    const Components parts = componetsWithTimeInterval(seconds);
    // 90 seconds read 1:30, and 3661 read 1:01:01.
    if (parts.hour == 0)
        return QStringLiteral("%1:%2").arg(parts.minute).arg(parts.second, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(parts.hour)
        .arg(parts.minute, 2, 10, QLatin1Char('0'))
        .arg(parts.second, 2, 10, QLatin1Char('0'));
}

} // namespace DateTimeInterval
