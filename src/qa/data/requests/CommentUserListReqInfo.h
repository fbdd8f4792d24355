#pragma once

#include "qa/data/requests/QARequest.h"

// A page of the people who commented on an answer, after `last_item_id` (absent on a first page).
class CommentUserListReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CommentUserListReqInfo)
    Q_PROPERTY(QString answer_id MEMBER answer_id)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)

public:
    QString answer_id;
    QString last_item_id;
    qint64 page_count = 20;

    QString requestPath() const override { return QStringLiteral("qa/comment/listQaAnswerCommentVoByAnswerId"); }
    const ModelClass *responseInfoClass() const override;
};
