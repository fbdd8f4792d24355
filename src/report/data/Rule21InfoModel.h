#pragma once

#include "core/model/BaseModel.h"

#include <QVariant>

// Today's 21-times-rule practice: its reward, the size of the user's exercise pool and whether
// it is done. Every field stays empty (an invalid QVariant) when the answer leaves it out;
// readers take empty as 0 or false.
class Rule21InfoModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(Rule21InfoModel)
    Q_PROPERTY(QVariant coin MEMBER coin)
    Q_PROPERTY(QVariant experience MEMBER experience)
    Q_PROPERTY(QVariant exerciseCount MEMBER exerciseCount)
    Q_PROPERTY(QVariant isFinish MEMBER isFinish)

public:
    QVariant coin;
    QVariant experience;
    QVariant exerciseCount;
    QVariant isFinish;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
