#pragma once

#include "qa/data/requests/QARequest.h"

// A page of a question's invitees after `last_item_id` (left out for the first page).
class GetInviteesListReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(GetInviteesListReqInfo)
    Q_PROPERTY(QString question_id MEMBER question_id)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)

public:
    QString question_id;
    QString last_item_id;
    qint64 page_count = 20;

    QString requestPath() const override { return QStringLiteral("question/listInvitees"); }
    const ModelClass *responseInfoClass() const override;
};
