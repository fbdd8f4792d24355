#pragma once

#include "core/model/BaseModel.h"

// The task's progress once a posted record has been counted.
class ScenarioAddResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ScenarioAddResInfo)
    Q_PROPERTY(qint64 passState MEMBER passState)
    Q_PROPERTY(double finishLearnNum MEMBER finishLearnNum)
    Q_PROPERTY(double todayFinishNum MEMBER todayFinishNum)

public:
    // 2: the task is passed.
    qint64 passState = 0;
    double finishLearnNum = 0;
    double todayFinishNum = 0;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
