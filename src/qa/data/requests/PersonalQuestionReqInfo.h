#pragma once

#include "qa/data/requests/QARequest.h"

// A page of the questions one account asked, after `last_item_id` (absent on a first page).
class PersonalQuestionReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(PersonalQuestionReqInfo)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(QString account_id MEMBER account_id)

public:
    QString last_item_id;
    qint64 page_count = 20;
    QString account_id;

    QString requestPath() const override { return QStringLiteral("question/listByAccountId"); }
    const ModelClass *responseInfoClass() const override;
};
