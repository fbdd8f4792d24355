#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// A page of the user's coin movements after `last_item_id` (left out for the first page).
class GoldListReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(GoldListReqInfo)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)

public:
    qint64 page_count = 20;
    QString last_item_id;

    QString requestPath() const override { return QStringLiteral("wel/getGoldList"); }
    const ModelClass *responseInfoClass() const override;
};
