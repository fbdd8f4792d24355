/*
 * Registers SiginRewardModel; its caption is built inline in the header.
 */
#include "mine/data/SiginRewardModel.h"

LUMORA_REGISTER_MODEL(SiginRewardModel)
