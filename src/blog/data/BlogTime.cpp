/*
 * Formats the device clock's local time, for example "2024-03-05 09:07:03", zero-padded with
 * 24-hour hours.
 */
#include "blog/data/BlogTime.h"

#include <QDateTime>

QString BlogTime::now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
