/*
 * Registers the answer model of a posted record and maps its three properties to the snake_case
 * keys of the service's JSON.
 */
#include "exam/data/ScenarioAddResInfo.h"

LUMORA_REGISTER_MODEL(ScenarioAddResInfo)

JSONKeyPathMap ScenarioAddResInfo::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("passState"), QStringLiteral("pass_state")},
        {QStringLiteral("finishLearnNum"), QStringLiteral("finish_learn_num")},
        {QStringLiteral("todayFinishNum"), QStringLiteral("today_finish_num")},
    };
}
