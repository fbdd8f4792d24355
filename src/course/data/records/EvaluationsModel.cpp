/*
 * Maps the dimension's fields to their JSON keys; the item list arrives as `dimension_content` and
 * lands in `arrDimension`.
 */
#include "course/data/records/EvaluationsModel.h"

LUMORA_REGISTER_MODEL(EvaluationsModel)

JSONKeyPathMap EvaluationsModel::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("dimension_id"), QStringLiteral("dimension_id")},
        {QStringLiteral("dimension_name"), QStringLiteral("dimension_name")},
        {QStringLiteral("arrDimension"), QStringLiteral("dimension_content")},
    };
}
