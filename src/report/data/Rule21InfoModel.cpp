/*
 * Maps the practice record's properties to the answer's keys; experience is the one whose key,
 * empiric, is a different word.
 */
#include "report/data/Rule21InfoModel.h"

LUMORA_REGISTER_MODEL(Rule21InfoModel)

JSONKeyPathMap Rule21InfoModel::JSONKeyPathsByPropertyKey() const
{
    return {{QStringLiteral("coin"), QStringLiteral("coin")},
            {QStringLiteral("experience"), QStringLiteral("empiric")},
            {QStringLiteral("exerciseCount"), QStringLiteral("exercise_count")},
            {QStringLiteral("isFinish"), QStringLiteral("is_finish_task")}};
}
