/*
 * Lays out a bar with the comment count at the left and a write button at the right. The count
 * comes in through updateCommentCount(), and a tap goes out through the addNewComment block.
 */
#include "qa/screens/CommentAnswerHeaderView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

CommentAnswerHeaderView::CommentAnswerHeaderView(const QRectF &frame)
    : View(frame)
{
    m_lblCommentCount = new Label(QRectF(12, 0, 200, height));
    m_lblCommentCount->setFont(Font::systemFont(13));
    m_lblCommentCount->setTextColor(Qt::white);
    // 92 is the button's width of 80 plus a margin of 12: in a frame 375 wide it spans 283 to 363.
    // The flexible left margin below keeps that right margin when the view is resized.
    m_btnAddComment = new Button(QRectF(frame.width() - 92, 0, 80, height));
    m_btnAddComment->setTitle(QStringLiteral("写评论"));
    m_btnAddComment->setTitleColor(Qt::white);
    m_btnAddComment->titleLabel()->setFont(Font::systemFont(13));
    m_btnAddComment->setAccessibilityLabel(QStringLiteral("写评论"));
    m_btnAddComment->setAutoresizingMask(View::FlexibleLeftMargin);
    addSubview(m_lblCommentCount);
    addSubview(m_btnAddComment);
    m_btnAddComment->addTarget(this, Control::TouchUpInside, [this](Control *) { actionAddNewComment(); });
    // Gives the label a text before the owner knows the real count.
    updateCommentCount(0);
}

CommentAnswerHeaderView::~CommentAnswerHeaderView() = default;

void CommentAnswerHeaderView::updateCommentCount(qint64 count)
{
    m_lblCommentCount->setText(QStringLiteral("评论: %1条").arg(count));
}

void CommentAnswerHeaderView::actionAddNewComment()
{
    // An unset block makes the tap do nothing.
    if (addNewComment)
        addNewComment();
}
