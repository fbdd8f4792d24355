#pragma once

#include "core/model/BaseModel.h"

// One course that counts towards the user's credits.
class CreditModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CreditModel)
    Q_PROPERTY(QString courseName MEMBER courseName)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(double credit MEMBER credit)
    Q_PROPERTY(qint64 state MEMBER state)

public:
    enum State : qint64 { Passed = 2 };

    QString courseName;
    // Shown as it comes.
    QString time;
    double credit = 0;
    // 2: passed; anything else: not passed.
    qint64 state = 0;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
