#pragma once

#include "platform/ui/View.h"

#include <functional>

class Button;
class Label;

// The head of an answer's comments: "评论: N条" and a button to write one.
class CommentAnswerHeaderView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommentAnswerHeaderView)

public:
    static constexpr double height = 33;

    explicit CommentAnswerHeaderView(const QRectF &frame = QRectF(0, 0, 375, height));
    ~CommentAnswerHeaderView() override;

    std::function<void()> addNewComment;

    void updateCommentCount(qint64 count);
    void actionAddNewComment();

    Label *lblCommentCount() const { return m_lblCommentCount; }
    Button *btnAddComment() const { return m_btnAddComment; }

private:
    Label *m_lblCommentCount = nullptr;
    Button *m_btnAddComment = nullptr;
};
