#pragma once

#include "qa/data/requests/QARequest.h"

// Comments on an answer, or replies to a comment when `reply_comment_id` is set.
class AddQACommentReqInfo : public QAPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(AddQACommentReqInfo)
    Q_PROPERTY(QVariant qa_answer_id MEMBER qa_answer_id)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QVariant reply_comment_id MEMBER reply_comment_id)
    Q_PROPERTY(QVariant reply_user_id MEMBER reply_user_id)

public:
    QVariant qa_answer_id;
    QString content;
    QVariant reply_comment_id;
    QVariant reply_user_id;

    QString requestPath() const override { return QStringLiteral("qa/comment/add"); }
};
