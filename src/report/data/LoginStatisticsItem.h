#pragma once

#include "core/model/BaseModel.h"

// One day of the online-time upload.
class LoginStatisticsItem : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(LoginStatisticsItem)
    Q_PROPERTY(QString statistics_date MEMBER statistics_date)
    Q_PROPERTY(qint64 online_time MEMBER online_time)

public:
    // "yyyy-MM-dd"
    QString statistics_date;
    // Whole seconds.
    qint64 online_time = 0;
};
