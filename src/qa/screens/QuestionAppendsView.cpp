/*
 * Stacks a wrapping text over a line made of a tag and a time, and sizes itself to its content.
 * The constructor gives the three parts their fonts, colours and left edges; the tops it sets are
 * provisional, because each fill moves the lower line under the text it has just measured. The
 * block's height is therefore right only after a fill.
 */
#include "qa/screens/QuestionAppendsView.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewMetrics.h"

QuestionAppendsView::QuestionAppendsView(const QRectF &frame)
    : View(frame)
{
    const double width = frame.width();
    m_vAppendsContent = new LinkLabel(QRectF(0, 0, width, 20));
    m_vAppendsContent->setFont(Font::systemFont(14));
    m_vAppendsContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#555555")));
    m_vAppendsContent->setNumberOfLines(0);
    m_vAppendsContent->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    m_lblAppendTag = new Label(QRectF(0, 25, 52, 14));
    m_lblAppendTag->setFont(Font::systemFont(11));
    m_lblAppendTag->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3a8c50")));
    m_lblAppendTag->setText(QStringLiteral("问题补充"));
    m_lblTime = new Label(QRectF(56, 25, 200, 14));
    m_lblTime->setFont(Font::systemFont(11));
    m_lblTime->setTextColor(AppColor::colorWithHexString(QStringLiteral("#aaaaaa")));
    addSubview(m_vAppendsContent);
    addSubview(m_lblAppendTag);
    addSubview(m_lblTime);
}

QuestionAppendsView::~QuestionAppendsView() = default;

QuestionAppendsView *QuestionAppendsView::questionAppendsView()
{
    return new QuestionAppendsView;
}

void QuestionAppendsView::updateViewWithQuestionAppendModel(const QuestionAppendModel &append)
{
    LabelSize::setSmartText(m_vAppendsContent, append.content);
    m_lblTime->setText(DateFormat::showTimeByTypeC(append.create_time));
    // The text must be set first, since its bottom edge places everything below. A text 40 high
    // puts the time and the tag at 45; the time is 14 high and ends at 59, so the block becomes 64
    // high.
    const double timeTop = ViewMetrics::bottom(m_vAppendsContent) + 5;
    ViewMetrics::setTop(m_lblTime, timeTop);
    ViewMetrics::setTop(m_lblAppendTag, timeTop);
    ViewMetrics::setHeight(this, ViewMetrics::bottom(m_lblTime) + 5);
}
