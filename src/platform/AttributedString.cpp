/*
 * Keeps a text and a list of attribute ranges in the order they were added, working out the look
 * of a position only when asked. Adding clips a range to the text and stores it; reading a
 * position merges the ranges that cover it, oldest first. Cutting the text into runs reads one
 * position per piece, and comparison rests on those runs.
 */
#include "platform/AttributedString.h"

#include <algorithm>

AttributedString::Attributes AttributedString::Attributes::mergedWith(const Attributes &over) const
{
    Attributes merged = *this;
    if (over.foregroundColor)
        merged.foregroundColor = over.foregroundColor;
    if (over.font)
        merged.font = over.font;
    if (over.underline)
        merged.underline = over.underline;
    if (!over.link.isEmpty())
        merged.link = over.link;
    return merged;
}

bool AttributedString::Attributes::isEmpty() const
{
    return !foregroundColor && !font && !underline && link.isEmpty();
}

AttributedString::AttributedString(const QString &text)
    : m_text(text)
{
}

void AttributedString::addAttributes(qsizetype location, qsizetype length, const Attributes &attributes)
{
    if (attributes.isEmpty())
        return;
    // Cuts off what lies before the text: location -2 with length 5 becomes location 0 with length
    // 3.
    if (location < 0) {
        length += location;
        location = 0;
    }
    if (length <= 0 || location >= m_text.size())
        return;
    length = std::min(length, m_text.size() - location);
    m_added.append(Run{location, length, attributes});
}

AttributedString::Attributes AttributedString::attributesAt(qsizetype index) const
{
    Attributes at;
    for (const Run &run : m_added) {
        if (index >= run.location && index < run.location + run.length)
            at = at.mergedWith(run.attributes);
    }
    return at;
}

QList<AttributedString::Run> AttributedString::runs() const
{
    // Attributes change only where a range starts or ends, so one read at a piece's start holds
    // for the whole piece. In a text of 10, ranges 2 to 5 and 4 to 8 give the bounds 0, 2, 4, 5, 8
    // and 10.
    QList<qsizetype> bounds{0, m_text.size()};
    for (const Run &run : m_added) {
        bounds.append(run.location);
        bounds.append(run.location + run.length);
    }
    std::sort(bounds.begin(), bounds.end());
    // Equal bounds would give runs of no length; the empty text keeps the single bound 0 and so
    // gets no run.
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());

    QList<Run> result;
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i) {
        const qsizetype begin = bounds.at(i);
        const qsizetype end = bounds.at(i + 1);
        const Attributes attributes = attributesAt(begin);
        if (!result.isEmpty() && result.last().attributes == attributes)
            result.last().length += end - begin;
        else
            result.append(Run{begin, end - begin, attributes});
    }
    return result;
}

bool AttributedString::operator==(const AttributedString &other) const
{
    // Runs, not the stored ranges, are compared, so strings built by different calls are equal
    // when they look the same.
    return m_text == other.m_text && runs() == other.runs();
}
