#pragma once

#include "course/data/records/CourseModel.h"

// A course type with its courses. No answer is mapped into it.
class CourseGroupModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseGroupModel)
    Q_PROPERTY(QString course_type_name MEMBER course_type_name)
    Q_PROPERTY(QString course_type_code MEMBER course_type_code)
    Q_PROPERTY(QList<CourseModel::Ptr> course_list MEMBER course_list)

public:
    QString course_type_name;
    QString course_type_code;
    QList<CourseModel::Ptr> course_list;
};
