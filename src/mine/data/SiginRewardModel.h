#pragma once

#include "core/model/BaseModel.h"

// The full-attendance bonus of a month.
class SiginRewardModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(SiginRewardModel)
    Q_PROPERTY(qint64 exp MEMBER exp)
    Q_PROPERTY(qint64 gold MEMBER gold)
    Q_PROPERTY(double credit MEMBER credit)

public:
    qint64 exp = 0;
    qint64 gold = 0;
    double credit = 0;

    // The caption under the calendar, whatever the figures.
    QString rewardDescription() const { return QStringLiteral("  当月满勤签到即可获得额外奖励!"); }
};
