#pragma once

#include "core/model/BaseModel.h"

// One figure of a department's month: a label, a value and its unit.
class DeptStudyStaticsDataModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(DeptStudyStaticsDataModel)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString score MEMBER score)
    Q_PROPERTY(QString unit MEMBER unit)

public:
    QString label;
    QString score;
    QString unit;
};
