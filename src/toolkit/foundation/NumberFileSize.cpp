/*
 * Divides byte counts by powers of 1024 and prints them through one snprintf helper, without a
 * unit.
 */
#include "toolkit/foundation/NumberFileSize.h"

#include <cstdio>

namespace {

QString fixed(const char *format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return QString::fromLatin1(buffer);
}

} // namespace

namespace NumberFileSize {

QString B2M(double bytes)
{
    const float megabytes = float(bytes) / 1024.0f / 1024.0f;
    return fixed("%.1f", double(megabytes));
}

QString B2G(qint64 bytes)
{
    // Divided in double precision: 1610612736 bytes give "1.50".
    return fixed("%.2f", double(bytes) / 1024.0 / 1024.0 / 1024.0);
}

} // namespace NumberFileSize
