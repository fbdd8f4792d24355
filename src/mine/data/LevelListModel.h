#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One gain of experience in the level page's ledger; `item_id` is its paging key.
class LevelListModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(LevelListModel)
    Q_PROPERTY(qint64 item_id MEMBER item_id)
    Q_PROPERTY(QString item_name MEMBER item_name)
    Q_PROPERTY(qint64 item_exp MEMBER item_exp)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QDateTime item_time MEMBER item_time)

public:
    qint64 item_id = 0;
    QString item_name;
    qint64 item_exp = 0;
    // The kind of gain, shown as a tag.
    QString type;
    QDateTime item_time;
};
