/*
 * Registers the coin totals model; its figures start at zero.
 */
#include "mine/data/GoldDetailModel.h"

LUMORA_REGISTER_MODEL(GoldDetailModel)
