#pragma once

#include "core/model/BaseModel.h"

// Today's date as the server writes it, and its lunar form.
class LunarDateModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(LunarDateModel)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString lunarDate MEMBER lunarDate)

public:
    QString date;
    QString lunarDate;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
