#pragma once

#include <QDateTime>
#include <QString>

// Date texts: reading them and showing them as relative times.
namespace StringDate {

// The date the text holds in "yyyy-MM-dd HH:mm:ss"; an invalid date when it holds none.
QDateTime parse(const QString &text);
// The date the text holds in the given pattern; an invalid date when it holds none.
QDateTime parseByFormatter(const QString &text, const QString &format);

// Read with the default pattern (or the given one), then shown as relative time type A.
QString convertRuleA(const QString &text);
QString convertRuleAByFormatter(const QString &text, const QString &format);
// Read with the default pattern (or the given one), then shown as relative time type B.
QString convertRuleB(const QString &text);
QString convertRuleBByFormatter(const QString &text, const QString &format);

// The text itself when both patterns are equal; otherwise read with the first and written
// with the second, or a null QString when it does not read.
QString convertFromFormatter(const QString &text, const QString &from, const QString &to);

} // namespace StringDate
