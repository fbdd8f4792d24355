/*
 * Registers the answer type for received wishes with the model layer.
 */
#include "mine/data/MyBlessResInfo.h"

LUMORA_REGISTER_MODEL(MyBlessResInfo)
