#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One entry of the user's experience list; `item_id` is its paging key.
class MyExpModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MyExpModel)
    Q_PROPERTY(qint64 item_id MEMBER item_id)
    Q_PROPERTY(QString item_name MEMBER item_name)
    Q_PROPERTY(qint64 item_exp MEMBER item_exp)
    Q_PROPERTY(QString from_system MEMBER from_system)
    Q_PROPERTY(QDateTime item_time MEMBER item_time)

public:
    qint64 item_id = 0;
    // What the experience was for.
    QString item_name;
    qint64 item_exp = 0;
    // Where the entry came from; not shown.
    QString from_system;
    QDateTime item_time;
};
