#pragma once

#include <QString>

// Texts for lengths of time, as the picker shows video durations.
namespace DateTimeInterval {

struct Components
{
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;
    qint64 hour = 0;
    qint64 minute = 0;
    qint64 second = 0;
};

// The calendar parts of an interval counted from now. Counted in UTC, so that a change to or
// from summer time inside the interval does not move the hours.
Components componetsWithTimeInterval(double seconds);
// "m:ss" under an hour, else "h:mm:ss"; whole days are not shown. Negative or unknown
// intervals read as none.
QString timeDescriptionOfTimeInterval(double seconds);

} // namespace DateTimeInterval
