#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// A page of the user's past exchanges after the entry `last_item_id` (left out for the
// first page).
class ExchangeHistoryReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ExchangeHistoryReqInfo)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)

public:
    QString last_item_id;
    qint64 page_count = 20;

    QString requestPath() const override { return QStringLiteral("mall/listExchangedHistory"); }
    const ModelClass *responseInfoClass() const override;
};
