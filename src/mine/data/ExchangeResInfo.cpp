/*
 * Registers the exchange answer; `rsp_code` starts at 0, the value that means success.
 */
#include "mine/data/ExchangeResInfo.h"

LUMORA_REGISTER_MODEL(ExchangeResInfo)
