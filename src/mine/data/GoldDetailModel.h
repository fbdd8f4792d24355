#pragma once

#include "core/model/BaseModel.h"

// The user's coins: held now, gained in all and spent in all.
class GoldDetailModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(GoldDetailModel)
    Q_PROPERTY(qint64 total_count MEMBER total_count)
    Q_PROPERTY(qint64 gain_count MEMBER gain_count)
    Q_PROPERTY(qint64 cost_count MEMBER cost_count)

public:
    qint64 total_count = 0;
    qint64 gain_count = 0;
    qint64 cost_count = 0;
};
