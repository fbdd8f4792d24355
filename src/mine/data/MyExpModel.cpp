/*
 * Registers the entry type of the experience list with the model layer.
 */
#include "mine/data/MyExpModel.h"

LUMORA_REGISTER_MODEL(MyExpModel)
