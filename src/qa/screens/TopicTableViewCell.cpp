/*
 * Shows a question as a white card that takes its height from the text. The constructor builds the
 * parts with starting frames; updateCellWithObject fills them and stacks them from top to bottom,
 * each placed from the bottom of the one above. Height calculation reads those frames, so a cell
 * has to be filled before it is measured. A tap on a topic link goes through didSelectLink to the
 * topic click delegate.
 */
#include "qa/screens/TopicTableViewCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "qa/screens/QATopicLink.h"
#include "qa/screens/TopicCellObject.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/widget/LinkLabelHightLightTopic.h"

#include <algorithm>

TopicTableViewCell::TopicTableViewCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f0f0f0")));
    m_contentBackgroundView = new View(QRectF(10, 8, 355, 90));
    m_contentBackgroundView->setBackgroundColor(Qt::white);
    m_contentBackgroundView->setCornerRadius(2);
    m_contentBackgroundView->setClipsToBounds(true);
    m_lblContent = new LinkLabel(QRectF(12, 10, contentWidth, contentMaxHeight));
    m_lblContent->setFont(Font::systemFont(12));
    m_lblContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblContent->setNumberOfLines(0);
    m_lblContent->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    m_vLine = new View(QRectF(12, 51, 331, 0.5));
    m_vLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    m_lblAnswerCount = new Label(QRectF(12, 62, 331, 24));
    m_lblAnswerCount->setFont(Font::systemFont(12));
    m_lblAnswerCount->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    // The casts give the list one element type, View pointers, which the loop needs to deduce it.
    for (View *part : {static_cast<View *>(m_lblContent), m_vLine, static_cast<View *>(m_lblAnswerCount)})
        m_contentBackgroundView->addSubview(part);
    content->addSubview(m_contentBackgroundView);
}

TopicTableViewCell::~TopicTableViewCell() = default;

void TopicTableViewCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<TopicCellObject *>(object);
    if (!row || !row->question)
        return;
    const QuestionModel &question = *row->question;
    m_lblContent->setText(question.content);
    // Links are marked after the text is set, and only when it holds a "#" at all.
    if (question.content.contains(QLatin1Char('#')))
        LinkLabelHightLightTopic::hightLightTopicWithMaxCount(m_lblContent, 999);
    // A reused cell already has its link delegate, so it is installed only once.
    if (!m_lblContent->delegate()) {
        LinkLabel::Delegate links;
        links.didSelectLink = [this](LinkLabel *, const QString &address) { didSelectLink(address); };
        m_lblContent->setDelegate(this, links);
    }
    // The text is measured with almost unlimited height, then cut to 36. A text 60 high gives a
    // label from 10 to 46, the line at 51, the counts from 61.5 to 85.5 and a card 85.5 high; a
    // text 15 high gives a card of 64.5.
    const QSizeF fits = m_lblContent->sizeThatFits(QSizeF(contentWidth, 1e6));
    ViewMetrics::setSize(m_lblContent, QSizeF(std::min(fits.width(), contentWidth), std::min(fits.height(), contentMaxHeight)));
    ViewMetrics::setTop(m_vLine, ViewMetrics::bottom(m_lblContent) + 5);
    ViewMetrics::setTop(m_lblAnswerCount, ViewMetrics::bottom(m_vLine) + 10);
    m_lblAnswerCount->setText(QStringLiteral("%1浏览量 %2个回答")
                                  .arg(StringUtil::numberFormatToThousand(question.view_cnt),
                                       StringUtil::numberFormatToThousand(question.answer_cnt)));
    ViewMetrics::setHeight(m_contentBackgroundView, ViewMetrics::bottom(m_lblAnswerCount));
}

double TopicTableViewCell::calculatedContentHeightFromSubviewFrames()
{
    return minHeightFromSubViewFrames() + 2;
}

void TopicTableViewCell::didSelectLink(const QString &address)
{
    CellLabelClickDelegate *delegate = topicClickDelegate();
    // An address that does not parse as a topic link is ignored, as is a tap when no delegate is
    // set.
    if (const auto link = QATopicLink::parse(address); link && delegate)
        delegate->didCellLabelClick(link->topic, link->index);
}
