/*
 * Keeps three reward amounts as QVariant, each reachable by property name or as a plain member; in
 * a fresh record they are invalid, not zero.
 */
#pragma once

#include "core/model/BaseModel.h"

// The reward earned by a submitted evaluation.
class CourseCreateEvaluateResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseCreateEvaluateResInfo)
    Q_PROPERTY(QVariant reward_coin MEMBER reward_coin)
    Q_PROPERTY(QVariant reward_credit MEMBER reward_credit)
    Q_PROPERTY(QVariant reward_empiric MEMBER reward_empiric)

public:
    QVariant reward_coin;
    QVariant reward_credit;
    QVariant reward_empiric;
};
