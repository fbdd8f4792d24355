#pragma once

#include "core/model/BaseModel.h"

// One dimension's grade within an evaluation. No answer fills it.
class EvaluateDetailModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(EvaluateDetailModel)
    Q_PROPERTY(QVariant rowId MEMBER rowId)
    Q_PROPERTY(QString appDimension MEMBER appDimension)
    Q_PROPERTY(QVariant evaluateGrade MEMBER evaluateGrade)

public:
    QVariant rowId;
    QString appDimension;
    QVariant evaluateGrade;
};
