#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QUrl>

// One past exchange; `id` is the history's paging key.
class ExchangeHistoryModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ExchangeHistoryModel)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QDateTime exchange_date MEMBER exchange_date)
    Q_PROPERTY(qint64 exchange_num MEMBER exchange_num)
    Q_PROPERTY(QString unit_name MEMBER unit_name)
    Q_PROPERTY(QString product_name MEMBER product_name)
    Q_PROPERTY(QUrl product_img_url MEMBER product_img_url)
    Q_PROPERTY(double cost_fee MEMBER cost_fee)
    Q_PROPERTY(QString cost_fee_object MEMBER cost_fee_object)

public:
    qint64 id = 0;
    QDateTime exchange_date;
    qint64 exchange_num = 0;
    QString unit_name;
    QString product_name;
    QUrl product_img_url;
    // The coins spent, as the server reports them.
    double cost_fee = 0;
    QString cost_fee_object;
};
