#pragma once

#include "core/model/BaseModel.h"

#include <QUrl>

// One product's detail. `inventory` counts only when the stock is limited; an exchange
// writes the pieces left into it.
class GoodsDetail : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(GoodsDetail)
    Q_PROPERTY(qint64 product_id MEMBER product_id)
    Q_PROPERTY(QString product_name MEMBER product_name)
    Q_PROPERTY(QUrl img_url MEMBER img_url)
    Q_PROPERTY(QString product_spec MEMBER product_spec)
    Q_PROPERTY(QString product_desc MEMBER product_desc)
    Q_PROPERTY(double cost_fee MEMBER cost_fee)
    Q_PROPERTY(QString cost_fee_object MEMBER cost_fee_object)
    Q_PROPERTY(bool is_num_limit MEMBER is_num_limit)
    Q_PROPERTY(qint64 inventory MEMBER inventory)

public:
    qint64 product_id = 0;
    QString product_name;
    QUrl img_url;
    QString product_spec;
    QString product_desc;
    // The price of one piece, in coins.
    double cost_fee = 0;
    QString cost_fee_object;
    bool is_num_limit = false;
    qint64 inventory = 0;
};
