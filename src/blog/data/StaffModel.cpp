/*
 * Registers the staff record, whose property names already use underscores.
 */
#include "blog/data/StaffModel.h"

LUMORA_REGISTER_MODEL(StaffModel)
