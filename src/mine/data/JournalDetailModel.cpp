/*
 * Registers the single-page model, which holds just an image address.
 */
#include "mine/data/JournalDetailModel.h"

LUMORA_REGISTER_MODEL(JournalDetailModel)
