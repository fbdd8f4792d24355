/*
 * Trims, compares and shortens texts; each function stands alone and keeps no state.
 */
#include "toolkit/foundation/StringUtil.h"

#include <cstdio>

namespace StringUtil {

QString trim(const QString &text)
{
    return text.trimmed();
}

QString trimSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text.at(start)))
        ++start;
    // Stops at start, so a text of blanks only ends with both marks equal and gives an empty text.
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

bool isEqualToStringIgnoreCase(const QString &text, const QString &other)
{
    // Without this check a null text would equal an empty one, as both have the same lower-case
    // form.
    if (text.isNull() || other.isNull())
        return false;
    return text.toLower() == other.toLower();
}

QString numberFormatToThousand(qint64 count)
{
    // Negative counts also leave here, unshortened.
    if (count < 1000)
        return QString::number(count);
    // C formatting on purpose: a tie such as 1250 rounds to even (1.2K), as the lists show it.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1fK", double(count) / 1000.0);
    return QString::fromLatin1(buffer);
}

} // namespace StringUtil
