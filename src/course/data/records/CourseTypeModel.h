#pragma once

#include "core/model/BaseModel.h"

// A course type; its code filters the course lists.
class CourseTypeModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseTypeModel)
    Q_PROPERTY(QString courseTypeCode MEMBER courseTypeCode)
    Q_PROPERTY(QString courseTypeName MEMBER courseTypeName)

public:
    QString courseTypeCode;
    QString courseTypeName;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
