#pragma once

#include "core/model/BaseModel.h"

// One of today's everyday tasks. `action` says what a tap on its row does: 1 sign in, 2 send
// birthday wishes, 3 practise the 21-times rule, 4 collect the reward; anything else reads 0
// and the row does nothing.
class EverydayTaskModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(EverydayTaskModel)
    Q_PROPERTY(qint64 action MEMBER action)
    Q_PROPERTY(QString param MEMBER param)
    Q_PROPERTY(qint64 exp MEMBER exp)
    Q_PROPERTY(qint64 gold MEMBER gold)
    Q_PROPERTY(double credit MEMBER credit)
    Q_PROPERTY(QString task_name MEMBER task_name)

public:
    enum Action : qint64 { None = 0, SignIn = 1, BirthdayWishes = 2, Rule21 = 3, TakeReward = 4 };

    qint64 action = None;
    // What identifies the task to the take-reward request.
    QString param;
    qint64 exp = 0;
    qint64 gold = 0;
    // Not shown.
    double credit = 0;
    QString task_name;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
