/*
 * Joins reading and writing of date texts, leaving both to DateFormat. Each convertRule function
 * parses first and hands the result on unchecked, so an unreadable text reaches the relative-time
 * formatter as an invalid date.
 */
#include "toolkit/foundation/StringDate.h"

#include "toolkit/foundation/DateFormat.h"

namespace StringDate {

QDateTime parse(const QString &text)
{
    return DateFormat::dateFromString(text);
}

QDateTime parseByFormatter(const QString &text, const QString &format)
{
    // An empty pattern reads nothing, instead of being passed on to DateFormat.
    if (format.isEmpty())
        return {};
    return DateFormat::dateFromString(text, format);
}

QString convertRuleA(const QString &text)
{
    return DateFormat::showTimeByTypeA(parse(text));
}

QString convertRuleAByFormatter(const QString &text, const QString &format)
{
    return DateFormat::showTimeByTypeA(parseByFormatter(text, format));
}

QString convertRuleB(const QString &text)
{
    return DateFormat::showTimeByTypeB(parse(text));
}

QString convertRuleBByFormatter(const QString &text, const QString &format)
{
    return DateFormat::showTimeByTypeB(parseByFormatter(text, format));
}

QString convertFromFormatter(const QString &text, const QString &from, const QString &to)
{
    // Equal patterns return the text unread, so a text that does not fit the pattern comes back
    // unchanged too.
    if (from == to)
        return text;
    const QDateTime date = parseByFormatter(text, from);
    if (!date.isValid())
        return {};
    // An empty target pattern writes nothing rather than the default pattern.
    return to.isEmpty() ? QString(QLatin1String("")) : DateFormat::stringWithFormat(date, to);
}

} // namespace StringDate
