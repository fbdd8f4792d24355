/*
 * Declares a comment row that keeps its subviews but not the comment, and reports actions to its
 * owner through two blocks.
 */
#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class Label;

// One comment under an answer, or a reply: "回复 @name text".
class CommentAnswerCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommentAnswerCell)

public:
    using RowBlock = std::function<void(CommentAnswerCell *cell)>;

    explicit CommentAnswerCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CommentAnswerCell() override;

    // Both blocks may stay empty; the action methods check them before calling. They get the cell,
    // from which the owner has to find the comment.
    RowBlock showUserDetail;
    RowBlock replyComment;

    void updateCellWithObject(KWCellObject *object) override;
    // The bottom of the visible content, without a margin.
    double calculatedContentHeightFromSubviewFrames() override;
    void actionShowUserDetail();
    void actionReplyComment();

    Button *ivHead() const { return m_ivHead; }
    Label *lblName() const { return m_lblName; }
    Label *lblContent() const { return m_lblContent; }
    Label *lblTime() const { return m_lblTime; }

private:
    Button *m_ivHead = nullptr;
    Label *m_lblName = nullptr;
    // Wraps the text label and is kept 4 points taller than it, which gives the row its space at
    // the bottom.
    View *m_contentHolder = nullptr;
    Label *m_lblContent = nullptr;
    Label *m_lblTime = nullptr;
    View *m_vLine = nullptr;
    // Handed to QAAvatar::load() on each update and to QAAvatar::cancel() in the destructor.
    quint64 m_avatarLoad = 0;
};
