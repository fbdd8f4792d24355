#pragma once

#include "qa/data/requests/QARequest.h"

// A page of the answers one account wrote, after `last_item_id` (absent on a first page).
class PersonalAnswerReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(PersonalAnswerReqInfo)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(QString account_id MEMBER account_id)

public:
    QString last_item_id;
    qint64 page_count = 20;
    QString account_id;

    QString requestPath() const override { return QStringLiteral("qa/answer/listByAccountId"); }
    const ModelClass *responseInfoClass() const override;
};
