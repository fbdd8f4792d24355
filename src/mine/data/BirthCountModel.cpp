/*
 * Registers the model of birthday day counts, both kept as texts.
 */
#include "mine/data/BirthCountModel.h"

LUMORA_REGISTER_MODEL(BirthCountModel)
