#pragma once

#include "qa/data/requests/QARequest.h"

// Deletes a comment.
// It changes the service's data, so it is never answered from the cache.
class DeleteQACommentReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(DeleteQACommentReqInfo)
    Q_PROPERTY(QVariant answer_id MEMBER answer_id)
    Q_PROPERTY(QVariant comment_id MEMBER comment_id)
    Q_PROPERTY(QVariant reply_user_id MEMBER reply_user_id)

public:
    QVariant answer_id;
    QVariant comment_id;
    QVariant reply_user_id;

    DeleteQACommentReqInfo();

    QString requestPath() const override { return QStringLiteral("qa/comment/delete"); }
};
