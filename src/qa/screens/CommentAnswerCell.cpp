/*
 * Draws a comment or reply with a round avatar, name, time and text of varying height. The
 * constructor builds the views and wires the avatar tap; each update fills them and refits the
 * text's holder, from which the row height follows. Taps are passed to blocks set by the owner.
 */
#include "qa/screens/CommentAnswerCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "qa/screens/CommentAnswerCellObject.h"
#include "qa/screens/QAAvatar.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewMetrics.h"

namespace {

Label *commentRowLabel(const QRectF &frame, double size, const char *hex)
{
    auto *label = new Label(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(AppColor::colorWithHexString(QString::fromLatin1(hex)));
    return label;
}

} // namespace

CommentAnswerCell::CommentAnswerCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    View *content = contentView();
    content->setBackgroundColor(Qt::white);
    // Starts level with the name and the text at 52 and runs to the right edge: 52 + 323 = 375.
    m_vLine = new View(QRectF(52, 0, 323, 0.5));
    m_vLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#eeeeee")));
    m_ivHead = new Button(QRectF(12, 10, 32, 32));
    m_ivHead->setAccessibilityLabel(QStringLiteral("评论者头像"));
    QAAvatar::makeRound(m_ivHead);
    m_lblName = commentRowLabel(QRectF(52, 10, 200, 16), 13, "#3a8c50");
    m_lblTime = commentRowLabel(QRectF(250, 10, 113, 14), 11, "#aaaaaa");
    m_lblTime->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_contentHolder = new View(QRectF(52, 30, 311, 24));
    m_lblContent = commentRowLabel(QRectF(0, 0, 311, 20), 14, "#333333");
    m_lblContent->setNumberOfLines(0);
    m_contentHolder->addSubview(m_lblContent);
    for (View *part : {m_vLine, static_cast<View *>(m_ivHead), static_cast<View *>(m_lblName),
                       static_cast<View *>(m_lblTime), m_contentHolder})
        content->addSubview(part);
    m_ivHead->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowUserDetail(); });
}

CommentAnswerCell::~CommentAnswerCell()
{
    // The load's target is a button that goes away with the cell, so the load is cancelled here.
    QAAvatar::cancel(m_avatarLoad);
}

void CommentAnswerCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<CommentAnswerCellObject *>(object);
    if (!row || !row->comment)
        return;
    const QACommentModel &comment = *row->comment;
    QAAvatar::load(m_ivHead, comment.comment_author_head_url, QStringLiteral("user_default_avatar"), m_avatarLoad);
    m_lblName->setText(comment.comment_author_name);
    QAAvatar::nameAfter(m_ivHead, comment.comment_author_name, QStringLiteral("评论者头像"));
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a user name containing "%2" would itself be filled with the comment's text.
    const QString text = comment.isReply()
                             ? QStringLiteral("回复 @%1 %2").arg(comment.reply_user_name, comment.content)
                             : comment.content;
    LabelSize::setSmartText(m_lblContent, text);
    m_lblTime->setText(DateFormat::showTimeByTypeB(comment.create_time));
    // Read after the text is set, since the label's bottom depends on it. The label starts at 0 in
    // the holder, so a text 20 high gives a holder of 24; the extra 4 points are the space under
    // the text.
    ViewMetrics::setHeight(m_contentHolder, ViewMetrics::bottom(m_lblContent) + 4);
}

// No margin is added here, so the space under the text has to come from the holder's own height.
double CommentAnswerCell::calculatedContentHeightFromSubviewFrames()
{
    return minHeightFromSubViewFrames();
}

// Without a block the tap does nothing.
void CommentAnswerCell::actionShowUserDetail()
{
    if (showUserDetail)
        showUserDetail(this);
}

// The block receives the cell rather than the comment, as the cell keeps no reference to its
// model.
void CommentAnswerCell::actionReplyComment()
{
    if (replyComment)
        replyComment(this);
}
