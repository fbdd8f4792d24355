#pragma once

#include "core/model/BaseModel.h"

// What a task of the welfare index gives.
class WelfareRewardModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(WelfareRewardModel)
    Q_PROPERTY(qint64 exp MEMBER exp)
    Q_PROPERTY(qint64 gold MEMBER gold)
    Q_PROPERTY(double credit MEMBER credit)

public:
    qint64 exp = 0;
    qint64 gold = 0;
    double credit = 0;
};
