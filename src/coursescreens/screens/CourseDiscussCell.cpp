/*
 * Shows a discussion question as a table row: its text with tappable topics, the answer count
 * below and a thin line under both. updateCellWithObject fills the labels and then stacks them
 * from top to bottom, and the height calculation reads the frames it left. A tapped link goes from
 * the link label's callback to didSelectLinkWithURL, which splits and decodes the address and
 * calls the topic delegate.
 */
#include "coursescreens/screens/CourseDiscussCell.h"

#include "coursescreens/screens/CourseDiscussCellObj.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/widget/LinkLabelHightLightTopic.h"

#include <QStringDecoder>

#include <optional>

namespace {

// The text of percent-escaped UTF-8, or nothing when the bytes are no UTF-8.
std::optional<QString> decodedTopic(const QString &escaped)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(escaped.toUtf8());
    // Stateless makes a multi-byte sequence that is cut off at the end an error, instead of
    // keeping it for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() returns a proxy, and turning it into a QString does the work, so hasError() has to
    // be read after this line.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

CourseDiscussCell::CourseDiscussCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, 80));
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    m_vBackgourd = new View(QRectF(0, 0, 375, 80));
    m_vBackgourd->setBackgroundColor(Qt::white);
    content->addSubview(m_vBackgourd);
    m_lblDiscussTitle = new LinkLabel(QRectF(15, 10, 345, 20));
    m_lblDiscussTitle->setFont(Font::systemFont(15));
    m_lblDiscussTitle->setNumberOfLines(0);
    m_lblDiscussTitle->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    content->addSubview(m_lblDiscussTitle);
    m_lblAnswerCount = new Label(QRectF(15, 40, 100, 18));
    m_lblAnswerCount->setFont(Font::systemFont(13));
    m_lblAnswerCount->setTextColor(QColor(0x99, 0x99, 0x99));
    content->addSubview(m_lblAnswerCount);
    m_vBottomLine = new View(QRectF(0, 63, 375, 0.5));
    m_vBottomLine->setBackgroundColor(QColor(0xe0, 0xe0, 0xe0));
    content->addSubview(m_vBottomLine);
    storeSubViewFrame();
}

CourseDiscussCell::~CourseDiscussCell() = default;

void CourseDiscussCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<CourseDiscussCellObj *>(object);
    const QuestionModel::Ptr question = row ? row->question() : nullptr;
    if (!question)
        return;
    // The link label's own setter drops the links of the text shown before.
    m_lblDiscussTitle->setText(question->content);
    LabelSize::setSmartText(m_lblDiscussTitle, question->content);
    // A reused cell keeps its callback, so it is set once. The topic delegate is looked up at tap
    // time and may change later.
    if (!m_lblDiscussTitle->delegate()) {
        LinkLabel::Delegate links;
        links.didSelectLink = [this](LinkLabel *, const QString &url) { didSelectLinkWithURL(url); };
        m_lblDiscussTitle->setDelegate(this, links);
    }
    LinkLabelHightLightTopic::hightLightTopicWithMaxCount(m_lblDiscussTitle, 999);
    m_lblAnswerCount->setText(QStringLiteral("%1个回答").arg(question->answer_cnt));
    // Each edge depends on the one above, so the order matters: with a title ending at 50 and a
    // count 16 high, the count starts at 60 and the line at 81.
    ViewMetrics::setTop(m_lblAnswerCount, ViewMetrics::bottom(m_lblDiscussTitle) + 10);
    m_lblAnswerCount->sizeToFit();
    ViewMetrics::setTop(m_vBottomLine, ViewMetrics::bottom(m_lblAnswerCount) + 5);
    ViewMetrics::setHeight(m_vBackgourd, ViewMetrics::bottom(m_vBottomLine) + 1);
    setAccessibilityLabel(question->content + QLatin1Char(' ') + m_lblAnswerCount->text());
}

double CourseDiscussCell::calculatedContentHeightFromSubviewFrames()
{
    return double(minHeightFromSubViewFrames());
}

void CourseDiscussCell::didSelectLinkWithURL(const QString &url)
{
    CellLabelClickDelegate *delegate = m_topicClickDelegate.get();
    // The split comes before the decoding, so an escaped slash stays in the topic: "a%2Fb/12"
    // gives "a/b" and 12. An address without a slash is ignored.
    const qsizetype slash = url.lastIndexOf(QLatin1Char('/'));
    if (!delegate || slash < 0)
        return;
    const std::optional<QString> topic = decodedTopic(url.left(slash));
    if (!topic)
        return;
    delegate->didCellLabelClick(*topic, url.mid(slash + 1).toLongLong());
}
