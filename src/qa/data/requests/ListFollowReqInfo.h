#pragma once

#include "qa/data/requests/QARequest.h"

// A page of the questions one account follows, after `last_item_id` (absent on a first page).
class ListFollowReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ListFollowReqInfo)
    Q_PROPERTY(QString account_id MEMBER account_id)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)

public:
    QString account_id;
    QString last_item_id;
    qint64 page_count = 20;

    QString requestPath() const override { return QStringLiteral("question/listFollow"); }
    const ModelClass *responseInfoClass() const override;
};
