/*
 * Keeps one process-wide version string and answers questions against it. setSystemVersion()
 * stores the string, and isAtLeast() reads it and hands it to compareVersions(), which works on
 * dotted numbers, not on text.
 */
#include "downloads/data/SystemVersion.h"

#include <QStringList>

namespace {

QString &systemVersionOverride()
{
    static QString version;
    return version;
}

} // namespace

namespace SystemVersion {

int compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.trimmed().split(QLatin1Char('.'));
    const QStringList right = b.trimmed().split(QLatin1Char('.'));
    // Runs to the end of the longer list; value(i) past the end gives an empty string, which
    // converts to 0. "7.0.1" against "7" ties on 7 and 0, then 1 beats 0, so the result is 1.
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const qint64 x = left.value(i).toLongLong();
        const qint64 y = right.value(i).toLongLong();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool isAtLeast(const QString &version)
{
    const QString current = systemVersionOverride();
    return current.isEmpty() || compareVersions(current, version) >= 0;
}

void setSystemVersion(const QString &version)
{
    systemVersionOverride() = version;
}

QString systemVersion()
{
    return systemVersionOverride();
}

} // namespace SystemVersion
