/*
 * Registers WelfareRewardModel, the type that WelfareModel holds as its reward.
 */
#include "mine/data/WelfareRewardModel.h"

LUMORA_REGISTER_MODEL(WelfareRewardModel)
