/*
 * Registers the invitee page with the model layer; it adds no conversions.
 */
#include "qa/data/InviteesListResInfo.h"

LUMORA_REGISTER_MODEL(InviteesListResInfo)
