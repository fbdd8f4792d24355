/*
 * Registers RewardModel, which adds no JSON mapping beyond BaseModel's own.
 */
#include "mine/data/RewardModel.h"

LUMORA_REGISTER_MODEL(RewardModel)
