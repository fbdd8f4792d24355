#pragma once

#include <QString>

// Small conversions and comparisons of texts.
namespace StringUtil {

// The text without leading and trailing white space and line breaks.
QString trim(const QString &text);
// The text without leading and trailing spaces and tabs only: a search keyword may hold other
// blanks on purpose.
QString trimSpacesAndTabs(const QString &text);

// Equality of the lower-case forms of both texts; false when either is absent (null).
bool isEqualToStringIgnoreCase(const QString &text, const QString &other);

// The count itself below 1000, else thousands with one decimal and "K" (1234 gives 1.2K).
QString numberFormatToThousand(qint64 count);

} // namespace StringUtil
