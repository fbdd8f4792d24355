#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// A reward of experience and coins a colleague granted, waiting to be collected or already
// collected (the history).
class RewardModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(RewardModel)
    Q_PROPERTY(qint64 untake_id MEMBER untake_id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 exp MEMBER exp)
    Q_PROPERTY(qint64 gold MEMBER gold)
    Q_PROPERTY(double credit MEMBER credit)
    Q_PROPERTY(QString send_staff_name MEMBER send_staff_name)
    Q_PROPERTY(QDateTime send_date MEMBER send_date)
    Q_PROPERTY(bool is_take MEMBER is_take)

public:
    // What the take request sends, and the history's paging cursor.
    qint64 untake_id = 0;
    QString name;
    qint64 exp = 0;
    qint64 gold = 0;
    // Not shown.
    double credit = 0;
    QString send_staff_name;
    QDateTime send_date;
    bool is_take = false;
};
