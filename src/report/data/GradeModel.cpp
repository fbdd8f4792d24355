/*
 * Fills courseName from the answer's course_name key when a result is decoded.
 */
#include "report/data/GradeModel.h"

LUMORA_REGISTER_MODEL(GradeModel)

JSONKeyPathMap GradeModel::JSONKeyPathsByPropertyKey() const
{
    return {{QStringLiteral("courseName"), QStringLiteral("course_name")}};
}
