#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One movement of the user's coins; `item_id` is the ledger's paging key.
class GoldListModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(GoldListModel)
    Q_PROPERTY(qint64 item_id MEMBER item_id)
    Q_PROPERTY(QString item_name MEMBER item_name)
    Q_PROPERTY(qint64 item_gold MEMBER item_gold)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QDateTime item_time MEMBER item_time)

public:
    qint64 item_id = 0;
    QString item_name;
    // Signed: a spending is negative.
    qint64 item_gold = 0;
    // The kind of movement, shown as a tag.
    QString type;
    QDateTime item_time;
};
