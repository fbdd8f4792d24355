#pragma once

#include "core/model/BaseModel.h"

// One open-course type: the code its lists are asked by, and its name.
class CourseCategoryModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseCategoryModel)
    Q_PROPERTY(QString course_type_code MEMBER course_type_code)
    Q_PROPERTY(QString course_type_name MEMBER course_type_name)

public:
    QString course_type_code;
    QString course_type_name;
};
