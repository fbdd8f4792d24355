/*
 * Maps one ranking row's properties to the service's keys; only score and rank keep their names,
 * while header reads img and spentTime reads time_spend.
 */
#include "exam/data/MyExamRankModel.h"

LUMORA_REGISTER_MODEL(MyExamRankModel)

JSONKeyPathMap MyExamRankModel::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("staffId"), QStringLiteral("staff_id")},
        {QStringLiteral("score"), QStringLiteral("score")},
        {QStringLiteral("rank"), QStringLiteral("rank")},
        {QStringLiteral("header"), QStringLiteral("img")},
        {QStringLiteral("name"), QStringLiteral("staff_name")},
        {QStringLiteral("spentTime"), QStringLiteral("time_spend")},
    };
}
