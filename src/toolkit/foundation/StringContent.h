#pragma once

#include <QString>
#include <QStringList>

// Tests and conversions of texts.
namespace StringContent {

// True when the text holds nothing but white space and line breaks. An absent (null) text
// counts as empty too.
bool isEmpty(const QString &text);

// The emoji sequences of the text, in text order. The text is walked by composed character
// sequences; only the fixed code-point ranges of the emoji test count.
QStringList emojis(const QString &text);

// Every "+" made a blank, then percent escapes decoded as UTF-8. A null QString when an escape
// is malformed or the decoded bytes are not valid UTF-8.
QString decodeFromURL(const QString &text);

// "hh:mm:ss" of a number of seconds; hours may have more than two digits. Negative or
// not-a-number seconds count as 0.
QString hour_min_sec(double seconds);

} // namespace StringContent
