#pragma once

#include "platform/AttributedString.h"

#include <QString>

// The part of a found text that a search result shows, and the keyword coloured in it.
// Positions count UTF-16 units; the keyword is found as written, letter case aside (never as
// a pattern), its first occurrence counting. A window never cuts a character in two: half a
// surrogate pair at either end is left out.
namespace QASearchTextWindow {

// From 58 units in, "..." and 58 units from 50 before the keyword (to the end when fewer
// than 9 follow); otherwise the whole text.
QString questionWindow(const QString &content, const QString &keyword);
// From 58 units in, "..." and the text from 2 before the keyword; otherwise the whole text.
QString answerWindow(const QString &content, const QString &keyword);
// The first occurrence of the keyword in the shown text in #289b62; nothing coloured when the
// text holds none.
AttributedString coloured(const QString &shown, const QString &keyword);

} // namespace QASearchTextWindow
