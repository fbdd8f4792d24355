/*
 * Compares dotted versions number by number rather than as text, so "1.10" is newer than "1.9" and
 * "1.2" equals "1.2.0".
 */
#include "course/data/CourseVersion.h"

#include <QStringList>

namespace CourseVersion {

int compare(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    const qsizetype parts = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < parts; ++i) {
        const qint64 l = i < left.size() ? integerValue(left.at(i)) : 0;
        const qint64 r = i < right.size() ? integerValue(right.at(i)) : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

// Takes an optional sign and the ASCII digits after it, so "3b" gives 3. No digits, or a number
// too large for 64 bits, gives 0.
qint64 integerValue(const QString &version)
{
    const QString text = version.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text.at(end) == QLatin1Char('-') || text.at(end) == QLatin1Char('+')))
        ++end;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    bool ok = false;
    const qint64 value = text.left(end).toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace CourseVersion
