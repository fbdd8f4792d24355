/*
 * Draws a question as a column: the text, an empty gap, then a block with the view and answer
 * counts side by side. The constructor builds the views with starting frames, and
 * updateCellWithObject fills and re-places them from top to bottom and left to right, because each
 * position is taken from the edge of the part before it. Taps on topics in the text leave through
 * showTopicList.
 */
#include "qa/screens/MyQuestionCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "qa/screens/MyQuestionCellObject.h"
#include "qa/screens/QATopicLink.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/view/ViewMetrics.h"

#include <algorithm>

namespace {

QColor qaMyQuestionColor(const char *hex)
{
    return AppColor::colorWithHexString(QString::fromLatin1(hex));
}

// Makes a count as a button, for its picture beside a title; the width given here lasts until
// updateCellWithObject fits it to the number.
Button *qaMyQuestionCount(const QRectF &frame, const char *picture)
{
    auto *button = new Button(frame);
    button->setImage(Image::named(QString::fromLatin1(picture)));
    button->setTitleColor(qaMyQuestionColor("#999999"));
    button->titleLabel()->setFont(Font::systemFont(12));
    // The counts only inform.
    button->setUserInteractionEnabled(false);
    return button;
}

} // namespace

MyQuestionCell::MyQuestionCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::Gray);
    View *content = contentView();
    content->setBackgroundColor(Qt::white);

    m_lblQuestion = new LinkLabel(QRectF(12, 12, questionWidth, questionMaxHeight));
    // Two lines of this size fit under the cap.
    m_lblQuestion->setFont(Font::systemFont(12));
    m_lblQuestion->setTextColor(qaMyQuestionColor("#333333"));
    // The text is limited by height rather than by a line count: updateCellWithObject cuts the
    // label at questionMaxHeight.
    m_lblQuestion->setNumberOfLines(0);
    m_lblQuestion->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_lblQuestion->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    // Gets no text in this class; it is the 8-point gap between question and counts.
    m_lblSeparate = new Label(QRectF(12, 48, 351, 8));
    // The counts sit in their own block, so that it can take their height.
    m_vCounts = new View(QRectF(0, 56, 375, 27));
    m_btnView = qaMyQuestionCount(QRectF(12, 0, 60, 22), "qa_view_count");
    m_vLine = new View(QRectF(77, 0, 0.5, 22));
    m_vLine->setBackgroundColor(qaMyQuestionColor("#dddddd"));
    m_btnAnswer = qaMyQuestionCount(QRectF(83, 0, 60, 22), "qa_answer_count");
    for (View *part : {static_cast<View *>(m_btnView), m_vLine, static_cast<View *>(m_btnAnswer)})
        m_vCounts->addSubview(part);
    auto *separator = new View(QRectF(0, 0, 375, 0.5));
    separator->setBackgroundColor(qaMyQuestionColor("#e5e5e5"));
    for (View *part : {separator, static_cast<View *>(m_lblQuestion), static_cast<View *>(m_lblSeparate), m_vCounts})
        content->addSubview(part);
}

MyQuestionCell::~MyQuestionCell() = default;

void MyQuestionCell::updateCellWithObject(KWCellObject *object)
{
    // An object of another type, or one without a question, leaves the cell showing what it showed
    // before.
    auto *row = qobject_cast<MyQuestionCellObject *>(object);
    if (!row || !row->personalQuestion)
        return;
    const PersonalQuestionModel &question = *row->personalQuestion;
    // showTopicList is looked up when a link is tapped, so it may be set or replaced after the
    // cell has been filled.
    QATopicLink::showText(m_lblQuestion, question.question_content, this, [this](const QATopicLink &link) {
        if (showTopicList)
            showTopicList(link.topic, link.index);
    });
    // Empty text takes no room at all, instead of whatever height the label would measure for it.
    const QSizeF fits = question.question_content.isEmpty() ? QSizeF(0, 0)
                                                            : m_lblQuestion->sizeThatFits(QSizeF(questionWidth, 1e6));
    // A text measuring 284 by 50 becomes 284 by 36. The label starts at 12, so the gap then begins
    // at 48 and the counts at 56; with empty text they begin at 12 and 20.
    ViewMetrics::setSize(m_lblQuestion, QSizeF(std::min(fits.width(), questionWidth), std::min(fits.height(), questionMaxHeight)));

    ViewMetrics::setTop(m_lblSeparate, ViewMetrics::bottom(m_lblQuestion));
    ViewMetrics::setTop(m_vCounts, ViewMetrics::bottom(m_lblSeparate));
    for (View *part : {static_cast<View *>(m_btnView), m_vLine, static_cast<View *>(m_btnAnswer)})
        ViewMetrics::setTop(part, 0);

    // The title has to be set before measuring, as the width comes from it. Five points are added
    // to the measured width.
    const auto count = [](Button *button, const QString &text) {
        button->setTitle(text);
        button->setAccessibilityLabel(text);
        const double height = ViewMetrics::height(button);
        ViewMetrics::setWidth(button, button->sizeThatFits(QSizeF(1e6, height)).width() + 5);
    };
    count(m_btnView, StringUtil::numberFormatToThousand(question.view_cnt));
    ViewMetrics::setLeft(m_vLine, ViewMetrics::right(m_btnView) + 5);
    count(m_btnAnswer, StringUtil::numberFormatToThousand(question.answer_cnt));
    // With a view count 40 wide, starting at 12, the line lands at 57 and, being half a point
    // wide, puts the answer count at 62.5.
    ViewMetrics::setLeft(m_btnAnswer, ViewMetrics::right(m_vLine) + 5);
    // The 22-point buttons sit at the top of the block, so this gives 27 and leaves five points
    // below them.
    ViewMetrics::setHeight(m_vCounts, ViewMetrics::bottom(m_btnAnswer) + 5);
}
