/*
 * Describes the GET request for a single product, which goes to the account service through its
 * base class.
 */
#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// One product's detail.
class GoodsDetailReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(GoodsDetailReqInfo)
    Q_PROPERTY(qint64 product_id MEMBER product_id)

public:
    // Set by the caller before start; 0 is only the initial value.
    qint64 product_id = 0;

    QString requestPath() const override { return QStringLiteral("mall/getProductDetail"); }
    const ModelClass *responseInfoClass() const override;
};
