/*
 * Registers the goods row model shared by the paged and hot lists.
 */
#include "mine/data/GoodsModel.h"

LUMORA_REGISTER_MODEL(GoodsModel)
