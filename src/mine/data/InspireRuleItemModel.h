#pragma once

#include "core/model/BaseModel.h"

// What one incentive rule awards: lottery chances, experience and coins.
class InspireRuleItemModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(InspireRuleItemModel)
    Q_PROPERTY(qint64 lottery MEMBER lottery)
    Q_PROPERTY(qint64 exp MEMBER exp)
    Q_PROPERTY(qint64 gold MEMBER gold)

public:
    qint64 lottery = 0;
    qint64 exp = 0;
    qint64 gold = 0;

    // Whether the rule awards nothing at all: every figure below 1.
    bool noReward() const;
};
