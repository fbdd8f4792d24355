/*
 * Registers the row type of the experience ledger with the model layer.
 */
#include "mine/data/LevelListModel.h"

LUMORA_REGISTER_MODEL(LevelListModel)
