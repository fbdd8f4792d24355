/*
 * Registers the model of one past exchange.
 */
#include "mine/data/ExchangeHistoryModel.h"

LUMORA_REGISTER_MODEL(ExchangeHistoryModel)
