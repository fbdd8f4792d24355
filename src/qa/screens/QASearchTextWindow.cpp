/*
 * Cuts a found text down to a stretch around the first match and colours the match in what is
 * shown. coloured searches the shown text anew, so its position fits the shortened string and not
 * the original.
 */
#include "qa/screens/QASearchTextWindow.h"

namespace {

constexpr qsizetype kFarIn = 58;

qsizetype keywordAt(const QString &text, const QString &keyword)
{
    // An empty keyword counts as not found; indexOf alone would report it at 0.
    return keyword.isEmpty() ? -1 : text.indexOf(keyword, 0, Qt::CaseInsensitive);
}

// "..." and the units from `start` on, `length` of them (all with -1), whole characters only.
QString windowOf(const QString &content, qsizetype start, qsizetype length)
{
    QString part = content.mid(start, length);
    if (!part.isEmpty() && part.front().isLowSurrogate())
        part.remove(0, 1);
    if (!part.isEmpty() && part.back().isHighSurrogate())
        part.chop(1);
    return QStringLiteral("...") + part;
}

} // namespace

namespace QASearchTextWindow {

QString questionWindow(const QString &content, const QString &keyword)
{
    const qsizetype at = keywordAt(content, keyword);
    // No match is -1, so it also ends here with the whole text.
    if (at < kFarIn)
        return content;
    // With 200 units and the keyword at 100, 58 units from 50 are kept. With 105 units the tail is
    // 5, and 5 + 50 = 55 units run exactly to the end.
    const qsizetype tail = content.size() - at;
    return windowOf(content, at - 50, tail > 8 ? 58 : tail + 50);
}

QString answerWindow(const QString &content, const QString &keyword)
{
    const qsizetype at = keywordAt(content, keyword);
    if (at < kFarIn)
        return content;
    return windowOf(content, at - 2, -1);
}

AttributedString coloured(const QString &shown, const QString &keyword)
{
    AttributedString text(shown);
    const qsizetype at = keywordAt(shown, keyword);
    if (at >= 0) {
        AttributedString::Attributes mark;
        mark.foregroundColor = QColor(40, 155, 98);
        text.addAttributes(at, keyword.size(), mark);
    }
    return text;
}

} // namespace QASearchTextWindow
