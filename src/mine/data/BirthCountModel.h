#pragma once

#include "core/model/BaseModel.h"

// Day counts around the user's birthday, as texts; no screen shows them.
class BirthCountModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(BirthCountModel)
    Q_PROPERTY(QString last_count_down MEMBER last_count_down)
    Q_PROPERTY(QString next_count_down MEMBER next_count_down)

public:
    QString last_count_down;
    QString next_count_down;
};
