/*
 * Stacks a question's text, a line of counts and a separating band in one cell. The constructor
 * gives the views starting frames; updateCellWithObject then fills them and places each from the
 * bottom of the one above, so its steps must keep their order. The cell's height is afterwards
 * taken from those frames.
 */
#include "qa/screens/FollowQuestionListCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "qa/screens/FollowQuestionCellObject.h"
#include "qa/screens/QATopicLink.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewMetrics.h"

FollowQuestionListCell::FollowQuestionListCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::Gray);
    View *content = contentView();
    content->setBackgroundColor(Qt::white);

    m_vContent = new View(QRectF(0, 0, 375, 78));
    m_vContent->setBackgroundColor(Qt::white);
    m_lblContent = new LinkLabel(QRectF(12, 12, 351, contentMaxHeight));
    // Two lines of this size fit under the cap.
    m_lblContent->setFont(Font::systemFont(12));
    m_lblContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblContent->setNumberOfLines(0);
    m_lblContent->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_lblContent->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    m_lblCount = new Label(QRectF(12, 56, 351, 17));
    m_lblCount->setFont(Font::systemFont(12));
    m_lblCount->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_vBottomLine = new View(QRectF(0, 78, 375, bandHeight));
    m_vBottomLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f0f0f0")));
    for (View *part : {m_vContent, static_cast<View *>(m_lblContent), static_cast<View *>(m_lblCount), m_vBottomLine})
        content->addSubview(part);
}

FollowQuestionListCell::~FollowQuestionListCell() = default;

void FollowQuestionListCell::updateCellWithObject(KWCellObject *object)
{
    // A row of another type, or one without a question, leaves the cell as it was.
    auto *row = qobject_cast<FollowQuestionCellObject *>(object);
    if (!row || !row->followQuestion)
        return;
    const FollowQuestionModel &question = *row->followQuestion;
    LabelSize::setSmartText(m_lblContent, question.content);
    // Longer text is cut to the cap before anything below is placed by its bottom edge.
    if (ViewMetrics::height(m_lblContent) > contentMaxHeight)
        ViewMetrics::setHeight(m_lblContent, contentMaxHeight);
    // showTopicList is read when a topic is tapped, so it may be set after the cell is filled;
    // while unset, taps do nothing.
    QATopicLink::showText(m_lblContent, question.content, this, [this](const QATopicLink &link) {
        if (showTopicList)
            showTopicList(link.topic, link.index);
    });

    // A text ending at 48 puts the counts at 56; being 17 high they end at 73, the content is 78
    // high and the band starts at 78, as in the constructor's frames.
    ViewMetrics::setTop(m_lblCount, ViewMetrics::bottom(m_lblContent) + 8);
    m_lblCount->setText(QStringLiteral("%1人关注    %2个回答").arg(question.follow_cnt).arg(question.answer_cnt));
    ViewMetrics::setHeight(m_vContent, ViewMetrics::bottom(m_lblCount) + 5);
    m_vBottomLine->setFrame(QRectF(0, ViewMetrics::bottom(m_vContent), ViewMetrics::width(m_vContent), bandHeight));
}

double FollowQuestionListCell::calculatedContentHeightFromSubviewFrames()
{
    // The frames fit a question only once updateCellWithObject has run for it.
    return minHeightFromSubViewFrames();
}

void FollowQuestionListCell::hideBottomLine(bool hide)
{
    // Only the visibility changes; the band keeps its frame.
    m_vBottomLine->setHidden(hide);
}
