/*
 * Registers the ledger row model that GoldManager's paged requests map to.
 */
#include "mine/data/GoldListModel.h"

LUMORA_REGISTER_MODEL(GoldListModel)
