/*
 * Fills courseName from the answer's course_name key when a credit is decoded.
 */
#include "report/data/CreditModel.h"

LUMORA_REGISTER_MODEL(CreditModel)

JSONKeyPathMap CreditModel::JSONKeyPathsByPropertyKey() const
{
    return {{QStringLiteral("courseName"), QStringLiteral("course_name")}};
}
