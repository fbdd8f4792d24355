/*
 * Registers the row type of the level table with the model layer.
 */
#include "mine/data/LevelInstructionModel.h"

LUMORA_REGISTER_MODEL(LevelInstructionModel)
