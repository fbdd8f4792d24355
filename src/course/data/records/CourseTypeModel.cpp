/*
 * Ties the two properties to the snake-case JSON keys that carry a course type.
 */
#include "course/data/records/CourseTypeModel.h"

LUMORA_REGISTER_MODEL(CourseTypeModel)

JSONKeyPathMap CourseTypeModel::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("courseTypeCode"), QStringLiteral("course_type_code")},
        {QStringLiteral("courseTypeName"), QStringLiteral("course_type_name")},
    };
}
