#pragma once

#include "mine/data/SiginRewardModel.h"

#include <QVariantList>

// The days of one month (1 to 31) on which the user signed in, and the month's bonus.
class SigninListResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(SigninListResInfo)
    Q_PROPERTY(QVariantList days MEMBER days)
    Q_PROPERTY(SiginRewardModel::Ptr reward MEMBER reward)

public:
    // As sent; entries that are no day of a month (0, 32, text) mark nothing.
    QVariantList days;
    SiginRewardModel::Ptr reward;

    bool hasSignedDay(int day) const;
};
