#pragma once

#include "core/model/BaseModel.h"

#include <QUrl>

// One product of a goods list (the exchangeable goods and the hot goods). `id` is the list
// entry's own id, the exchangeable list's paging key; `product_id` names the product for its
// detail and an exchange.
class GoodsModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(GoodsModel)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 product_id MEMBER product_id)
    Q_PROPERTY(QString product_name MEMBER product_name)
    Q_PROPERTY(QUrl product_img_url MEMBER product_img_url)
    Q_PROPERTY(double cost_fee MEMBER cost_fee)
    Q_PROPERTY(QString cost_fee_object MEMBER cost_fee_object)
    Q_PROPERTY(bool is_num_limit MEMBER is_num_limit)

public:
    qint64 id = 0;
    qint64 product_id = 0;
    QString product_name;
    QUrl product_img_url;
    // The price of one piece, in coins.
    double cost_fee = 0;
    // The unit text shown right after the price.
    QString cost_fee_object;
    // Whether the stock is limited.
    bool is_num_limit = false;
};
