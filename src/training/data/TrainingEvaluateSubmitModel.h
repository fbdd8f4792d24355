#pragma once

#include "core/model/BaseModel.h"

// What an accepted class evaluation earned; no screen reads it.
class TrainingEvaluateSubmitModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TrainingEvaluateSubmitModel)
    Q_PROPERTY(QVariant score MEMBER score)
    Q_PROPERTY(QVariant reward_coin MEMBER reward_coin)
    Q_PROPERTY(QVariant reward_credit MEMBER reward_credit)
    Q_PROPERTY(QVariant reward_empiric MEMBER reward_empiric)

public:
    QVariant score;
    QVariant reward_coin;
    QVariant reward_credit;
    QVariant reward_empiric;
};
