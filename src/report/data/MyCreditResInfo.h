#pragma once

#include "report/data/CreditModel.h"

// The user's credits: the rows in the service's order and the total.
class MyCreditResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MyCreditResInfo)
    Q_PROPERTY(QList<CreditModel::Ptr> credits MEMBER credits)
    Q_PROPERTY(double total MEMBER total)

public:
    QList<CreditModel::Ptr> credits;
    double total = 0;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
