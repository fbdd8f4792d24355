/*
 * Registers the product detail model that GoodsManager hands to its callers.
 */
#include "mine/data/GoodsDetail.h"

LUMORA_REGISTER_MODEL(GoodsDetail)
