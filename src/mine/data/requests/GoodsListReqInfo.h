#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// A page of the goods the user can exchange, after the list entry `last_item_id` (left out
// for the first page).
class GoodsListReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(GoodsListReqInfo)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)

public:
    QString last_item_id;
    qint64 page_count = 20;

    QString requestPath() const override { return QStringLiteral("mall/listExchangeableProducts"); }
    const ModelClass *responseInfoClass() const override;
};
