/*
 * Styles and links the topics of a label's text in two passes. The first runs in the callback
 * given to setText, where topics are found, styled and put in upper case. The second reads the
 * text back from the label, finds the topics again and adds the links. Both apply the same limit,
 * and the case change keeps the text's length so that ranges stay usable throughout.
 */
#include "toolkit/widget/LinkLabelHightLightTopic.h"

#include "platform/ui/Font.h"
#include "platform/ui/LinkLabel.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

const QRegularExpression &topicPattern()
{
    // The lazy group ends a topic at the nearest "#", and a closing mark cannot open the next
    // topic: "#a#b#c#" gives "#a#" and "#c#", not "#b#". The dot stops at a line break, so a topic
    // cannot span two lines. The pattern is built once, on the first call.
    static const QRegularExpression pattern(QStringLiteral("#(.*?)#"), QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QList<TextRange> topicRanges(const QString &text)
{
    QList<TextRange> ranges;
    QRegularExpressionMatchIterator it = topicPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        ranges.append(TextRange{match.capturedStart(), match.capturedLength()});
    }
    return ranges;
}

// Upper case one character at a time with the one-to-one case mapping, so the text keeps
// its length (and every range its place): a letter whose upper case is longer stays.
void upperCase(QString &text, const TextRange &range)
{
    const qsizetype end = std::min(range.end(), text.size());
    for (qsizetype i = range.location; i < end; ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is mapped as one code point and written back only when the result still
        // needs two units, so the length holds. The extra step then skips the low half.
        if (c.isHighSurrogate() && i + 1 < end && text.at(i + 1).isLowSurrogate()) {
            const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(c, text.at(i + 1)));
            if (QChar::requiresSurrogates(upper)) {
                text[i] = QChar(QChar::highSurrogate(upper));
                text[i + 1] = QChar(QChar::lowSurrogate(upper));
            }
            ++i;
            continue;
        }
        if (!c.isSurrogate())
            text[i] = c.toUpper();
    }
}

} // namespace

namespace LinkLabelHightLightTopic {

void hightLightTopicWithMaxCount(LinkLabel *label, qint64 maxCount)
{
    if (!label)
        return;
    const qsizetype limit = qsizetype(std::max<qint64>(0, maxCount));
    label->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    AttributedString::Attributes linkLook;
    linkLook.underline = true;
    label->setLinkAttributes(linkLook);
    label->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);

    const double size = Font::pointSize(label->font());
    label->setText(label->text(), [limit, size](AttributedString &attributed) {
        const QList<TextRange> ranges = topicRanges(attributed.string());
        if (ranges.isEmpty())
            return;
        AttributedString::Attributes topic;
        topic.font = Font::boldSystemFont(size);
        topic.foregroundColor = QColor(0, 122, 255);
        QString text = attributed.string();
        const qsizetype count = std::min(limit, ranges.size());
        for (qsizetype n = 0; n < count; ++n) {
            const TextRange &range = ranges.at(n);
            if (range.length <= 0)
                continue;
            attributed.addAttributes(range.location, range.length, topic);
            upperCase(text, range);
        }
        // Changed letters need a new attributed string, so the runs are copied across by position,
        // which works only because both texts have the same length.
        AttributedString rebuilt(text);
        for (const AttributedString::Run &run : attributed.runs())
            rebuilt.addAttributes(run.location, run.length, run.attributes);
        attributed = rebuilt;
    });

    const QString text = label->text();
    const QList<TextRange> ranges = topicRanges(text);
    // Decided by the topics found, before the limit is applied.
    label->setUserInteractionEnabled(!ranges.isEmpty());
    const qsizetype count = std::min(limit, ranges.size());
    for (qsizetype n = 0; n < count; ++n) {
        const TextRange &range = ranges.at(n);
        if (range.length <= 0)
            continue;
        QString name = text.mid(range.location, range.length);
        name.remove(QLatin1Char('#'));
        // The text "#QT#" at n = 0 gives the address "QT/0".
        const QString address = QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('/') + QString::number(n);
        label->addLink(address, range);
    }
}

} // namespace LinkLabelHightLightTopic
