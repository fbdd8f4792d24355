/*
 * Registers the type of a received wish with the model layer.
 */
#include "mine/data/MyBlessModel.h"

LUMORA_REGISTER_MODEL(MyBlessModel)
