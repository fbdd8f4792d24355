#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// Writing and reading dates with date patterns ("yyyy-MM-dd HH:mm", "今天 HH:mm": letters are
// fields, other characters and text in single quotes stand as written) in the local time
// zone, and the relative-time texts the lists show. An absent date is an invalid QDateTime.
namespace DateFormat {

// The current time, from the clock in use.
QDateTime now();
// Replaces the clock (tests step it); an empty function restores the system clock.
void setClock(std::function<QDateTime()> clock);

// The date written with the pattern in the local time zone; no pattern means
// "yyyy-MM-dd HH:mm". A null QString for no date.
QString stringWithFormat(const QDateTime &date, const QString &format = {});

// "刚刚", "%d 分钟前", "%d 小时前", "昨天", "前天", "MM.dd" or "yyyy.MM.dd".
QString showTimeByTypeA(const QDateTime &date);
// "刚刚", "%d 分钟前", then the time of day after "今天", "昨天" or "前天", then
// "MM.dd HH:mm" or "yyyy.MM.dd HH:mm".
QString showTimeByTypeB(const QDateTime &date);
// "MM-dd HH:mm" in the current year, else "yyyy-MM-dd HH:mm"; empty for no date.
QString showTimeByTypeC(const QDateTime &date);
QString showTimeFormatB(const QDateTime &date);

// Whether the date falls on the calendar day two days before today.
bool isTheDayBeforeYestoday(const QDateTime &date);

// The text read with "yyyy-MM-dd HH:mm:ss"; an invalid date when it does not match.
QDateTime dateFromString(const QString &text);
// The text read with the pattern; no pattern means "yyyy-MM-dd HH:mm".
QDateTime dateFromString(const QString &text, const QString &format);

} // namespace DateFormat
