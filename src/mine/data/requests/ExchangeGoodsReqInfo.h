#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// Exchanges `exchange_num` pieces of the product for coins; it changes the user's coins and
// the stock, so it never answers from the cache.
class ExchangeGoodsReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ExchangeGoodsReqInfo)
    Q_PROPERTY(qint64 product_id MEMBER product_id)
    Q_PROPERTY(qint64 exchange_num MEMBER exchange_num)

public:
    qint64 product_id = 0;
    qint64 exchange_num = 0;

    ExchangeGoodsReqInfo();
    QString requestPath() const override { return QStringLiteral("mall/exchange"); }
    const ModelClass *responseInfoClass() const override;
};
