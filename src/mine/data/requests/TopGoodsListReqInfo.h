/*
 * Describes a request whose one declared parameter is product_id; the answer's model is named in
 * the source file, which keeps GoodsModel out of this header.
 */
#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// The hot goods, leaving out the product `product_id`.
class TopGoodsListReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TopGoodsListReqInfo)
    Q_PROPERTY(qint64 product_id MEMBER product_id)

public:
    qint64 product_id = 0;

    QString requestPath() const override { return QStringLiteral("mall/listHotProducts"); }
    const ModelClass *responseInfoClass() const override;
};
