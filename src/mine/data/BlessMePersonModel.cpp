/*
 * Registers the well-wisher model; its `staff_id` is text, while `BirthStaffModel` keeps a number.
 */
#include "mine/data/BlessMePersonModel.h"

LUMORA_REGISTER_MODEL(BlessMePersonModel)
