/*
 * Registers the pool's answer model; the class itself holds only data.
 */
#include "mine/data/ExpListResInfo.h"

LUMORA_REGISTER_MODEL(ExpListResInfo)
