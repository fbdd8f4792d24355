/*
 * Shows one answer: who gave it, how often it was praised, its text, and below it the question
 * with its topics as links. The constructor builds the parts at starting frames, and
 * updateCellWithObject fills them and places them again. It works from left to right along the top
 * line and then downwards, each frame resting on the ones set before it, so its steps can't be
 * reordered freely. Taps on the two blocks and on topics go to callbacks that the owner sets.
 */
#include "qa/screens/MessageReplyCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "qa/screens/MyAnswerReplyCellObject.h"
#include "qa/screens/QATopicLink.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/view/ViewMetrics.h"

#include <algorithm>

namespace {

QColor qaReplyColor(const char *hex)
{
    return AppColor::colorWithHexString(QString::fromLatin1(hex));
}

// A block's control lies under its text, which lets touches through.
Button *qaReplyBlockButton(View *block, const QString &name)
{
    // This is only the starting size: the end of updateCellWithObject fits the button to its block
    // again after the block's height has changed.
    auto *button = new Button(QRectF(QPointF(0, 0), ViewMetrics::size(block)));
    button->setAccessibilityLabel(name);
    block->addSubview(button);
    return button;
}

} // namespace

MessageReplyCell::MessageReplyCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->setBackgroundColor(Qt::white);

    m_vTopLine = new View(QRectF(0, 0, 375, 0.5));
    m_vTopLine->setBackgroundColor(qaReplyColor("#e5e5e5"));
    m_nameLabel = new Label(QRectF(12, 12, 120, 18));
    m_nameLabel->setFont(Font::systemFont(14));
    m_nameLabel->setTextColor(qaReplyColor("#3a8c50"));
    m_nameLabel->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_countLabel = new Label(QRectF(137, 12, 120, 18));
    m_countLabel->setFont(Font::systemFont(14));
    m_countLabel->setTextColor(qaReplyColor("#666666"));
    m_timeLabel = new Label(QRectF(290, 12, 73, 18));
    m_timeLabel->setFont(Font::systemFont(12));
    m_timeLabel->setTextColor(qaReplyColor("#999999"));
    m_praiseButton = new Button(QRectF(250, 10, 50, praiseHeight));
    m_praiseButton->setImage(Image::named(QStringLiteral("praised_off")));
    m_praiseButton->setTitleColor(qaReplyColor("#999999"));
    m_praiseButton->titleLabel()->setFont(Font::systemFont(12));
    // Stays hidden until showPraiseButton puts it in the place of the time.
    m_praiseButton->setHidden(true);

    m_vAnswer = new View(QRectF(0, 38, 375, 56));
    // The helper adds the button to the block at once, before the text label is added, which puts
    // it at the bottom of the stack.
    m_btnAnswer = qaReplyBlockButton(m_vAnswer, QStringLiteral("查看回答"));
    m_replyContentLabel = new Label(QRectF(12, 0, answerWidth, answerMaxHeight));
    m_replyContentLabel->setFont(Font::systemFont(14));
    m_replyContentLabel->setTextColor(qaReplyColor("#333333"));
    m_replyContentLabel->setNumberOfLines(0);
    m_replyContentLabel->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_vAnswer->addSubview(m_replyContentLabel);

    // The starting frames meet without gaps: the answer block ends at 38 + 56 = 94, where this one
    // begins, and this one ends at 94 + 46 = 140, where the bottom line lies.
    m_vQuestion = new View(QRectF(0, 94, 375, 46));
    m_vQuestion->setBackgroundColor(qaReplyColor("#f6f7f9"));
    m_btnQuestion = qaReplyBlockButton(m_vQuestion, QStringLiteral("查看问题"));
    m_contentLabel = new LinkLabel(QRectF(12, 10, questionWidth, questionMaxHeight));
    // Two lines of this size fit under the cap.
    m_contentLabel->setFont(Font::systemFont(12));
    m_contentLabel->setTextColor(qaReplyColor("#666666"));
    m_contentLabel->setNumberOfLines(0);
    m_contentLabel->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_contentLabel->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    m_vQuestion->addSubview(m_contentLabel);

    m_vBottomLine = new View(QRectF(0, 140, 375, 0.5));
    m_vBottomLine->setBackgroundColor(qaReplyColor("#e5e5e5"));
    for (View *part : {m_vTopLine, static_cast<View *>(m_nameLabel), static_cast<View *>(m_countLabel),
                       static_cast<View *>(m_timeLabel), static_cast<View *>(m_praiseButton), m_vAnswer, m_vQuestion,
                       m_vBottomLine})
        content->addSubview(part);

    m_btnAnswer->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowAnswerDetail(); });
    m_btnQuestion->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowQuestionDetail(); });
}

MessageReplyCell::~MessageReplyCell() = default;

// The praises and the time share the right part of the top line, so showing the one hides the
// other. The button only displays a count here and takes no touches.
void MessageReplyCell::showPraiseButton()
{
    m_timeLabel->setHidden(true);
    m_praiseButton->setHidden(false);
    m_praiseButton->setUserInteractionEnabled(false);
}

void MessageReplyCell::updateCellWithObject(KWCellObject *object)
{
    // With another kind of object, or without an answer, the texts stay as they were and just the
    // common tail below runs.
    auto *row = qobject_cast<MyAnswerReplyCellObject *>(object);
    if (row && row->answer) {
        const PersonalAnswerModel &answer = *row->answer;
        showPraiseButton();

        m_nameLabel->setText(answer.staff_name);
        const double lineHeight = ViewMetrics::height(m_nameLabel);
        const double nameWidth = answer.staff_name.isEmpty() ? 0 : m_nameLabel->sizeThatFits(QSizeF(1e6, lineHeight)).width();
        // The name first gets all the width it asks for, without a cap; the overlap test further
        // down shortens it when the line is too full.
        ViewMetrics::setWidth(m_nameLabel, nameWidth);
        ViewMetrics::setLeft(m_countLabel, ViewMetrics::right(m_nameLabel) + 5);
        m_countLabel->setText(QStringLiteral("回答了该问题"));
        // Measured after the text is set, and held to 320 at most.
        ViewMetrics::setWidth(m_countLabel,
                              std::min(320.0, m_countLabel->sizeThatFits(QSizeF(320, ViewMetrics::height(m_countLabel))).width()));

        const QString praises = StringUtil::numberFormatToThousand(answer.like_cnt);
        m_praiseButton->setTitle(praises);
        m_praiseButton->setAccessibilityLabel(praises);
        const double praiseWidth = m_praiseButton->sizeThatFits(QSizeF(1e6, praiseHeight)).width() + 15;
        // The right edge is fixed at praiseRight, so a longer count makes the button grow to the
        // left. The top of 0 is provisional, as the next line centres the button on the action
        // text.
        m_praiseButton->setFrame(QRectF(praiseRight - praiseWidth, 0, praiseWidth, praiseHeight));
        ViewMetrics::setCenterY(m_praiseButton, ViewMetrics::centerY(m_countLabel));
        // A long name pushes the action text under the praises: the text stops at them and
        // the name gives way.
        if (ViewMetrics::left(m_praiseButton) < ViewMetrics::right(m_countLabel)) {
            // The action text has to move first, because the name's new width is taken from its
            // left edge. If that edge comes to lie at 210, the name gets 210 - 12 - 5 = 193. The
            // floor of 0 keeps the width from turning negative when the edge is left of 17.
            ViewMetrics::setRight(m_countLabel, ViewMetrics::left(m_praiseButton));
            ViewMetrics::setWidth(m_nameLabel, std::max(0.0, ViewMetrics::left(m_countLabel) - ViewMetrics::left(m_nameLabel) - 5));
        }

        m_replyContentLabel->setText(answer.answer_content);
        // An empty answer is not measured and takes no space. Other texts are measured without a
        // height limit and then cut to answerMaxHeight.
        const QSizeF answerFits = answer.answer_content.isEmpty()
                                      ? QSizeF(0, 0)
                                      : m_replyContentLabel->sizeThatFits(QSizeF(answerWidth, 1e6));
        m_replyContentLabel->setFrame(QRectF(12, 0, std::min(answerFits.width(), answerWidth),
                                             std::min(answerFits.height(), answerMaxHeight)));
        // The question block hangs directly under this one, so this height has to be settled
        // first. An answer label 40 high makes the block 49 high, and the question block then
        // starts at 38 + 49 = 87; without an answer it starts at 47.
        ViewMetrics::setHeight(m_vAnswer, ViewMetrics::bottom(m_replyContentLabel) + 9);
        ViewMetrics::setTop(m_vQuestion, ViewMetrics::bottom(m_vAnswer));

        // The block reads showTopicList at the tap, so a callback set after the fill still works.
        QATopicLink::showText(m_contentLabel, answer.question_content, this, [this](const QATopicLink &link) {
            if (showTopicList)
                showTopicList(link.topic, link.index);
        });
        const QSizeF questionFits = answer.question_content.isEmpty()
                                        ? QSizeF(0, 0)
                                        : m_contentLabel->sizeThatFits(QSizeF(questionWidth, 1e6));
        m_contentLabel->setFrame(QRectF(12, 10, std::min(questionFits.width(), questionWidth),
                                        std::min(questionFits.height(), questionMaxHeight)));
        // The margins of 10 above and below stay even without a question, which leaves a block 20
        // high. A label 24 high makes it 44.
        ViewMetrics::setHeight(m_vQuestion, ViewMetrics::bottom(m_contentLabel) + 10);
    }
    // The common tail, whatever the object; the row's width is its layout's.
    ViewMetrics::setWidth(m_vQuestion, ViewMetrics::width(m_vTopLine));
    m_vTopLine->setFrame(QRectF(ViewMetrics::left(m_vTopLine), 0, ViewMetrics::width(m_vTopLine), 0.5));
    // Needs the final place of the question block: with a top of 87 and a height of 44 the line
    // lies at 131.
    m_vBottomLine->setFrame(QRectF(ViewMetrics::left(m_vBottomLine), ViewMetrics::bottom(m_vQuestion),
                                   ViewMetrics::width(m_vBottomLine), 0.5));
    // The buttons are found by type, so another Button added to one of these blocks would be
    // stretched over the whole block too.
    for (View *block : {m_vAnswer, m_vQuestion}) {
        for (View *part : block->subviews()) {
            if (qobject_cast<Button *>(part))
                part->setFrame(QRectF(QPointF(0, 0), ViewMetrics::size(block)));
        }
    }
}

double MessageReplyCell::calculatedContentHeightFromSubviewFrames()
{
    // Relies on the frames that the last updateCellWithObject left, so the cell has to be filled
    // before its height is asked for.
    return minHeightFromSubViewFrames();
}

void MessageReplyCell::actionShowQuestionDetail()
{
    // The check lets an owner leave the callback unset, since calling an empty std::function
    // throws.
    if (showQuestionDetail)
        showQuestionDetail(this);
}

void MessageReplyCell::actionShowAnswerDetail()
{
    if (showAnswerDetail)
        showAnswerDetail(this);
}
