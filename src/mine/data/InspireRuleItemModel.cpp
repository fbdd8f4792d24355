/*
 * Registers the reward model and tells whether it awards anything.
 */
#include "mine/data/InspireRuleItemModel.h"

LUMORA_REGISTER_MODEL(InspireRuleItemModel)

bool InspireRuleItemModel::noReward() const
{
    // Negative figures count as nothing too: 0, -1 and 0 make no reward, while a single 1 makes
    // one.
    return lottery < 1 && exp < 1 && gold < 1;
}
