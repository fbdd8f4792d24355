#pragma once

#include "core/model/BaseModel.h"

// One past result of the user's.
class GradeModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(GradeModel)
    Q_PROPERTY(QString courseName MEMBER courseName)
    Q_PROPERTY(double score MEMBER score)
    Q_PROPERTY(QString time MEMBER time)

public:
    QString courseName;
    double score = 0;
    // Shown as it comes.
    QString time;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
