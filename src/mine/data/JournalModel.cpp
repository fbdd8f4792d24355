/*
 * Registers the volume model; equality, defined in the header, compares ids alone.
 */
#include "mine/data/JournalModel.h"

LUMORA_REGISTER_MODEL(JournalModel)
