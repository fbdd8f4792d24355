/*
 * Registers the invitee model in a source file of its own.
 */
#include "coursescreens/data/QuestionInviteModel.h"

LUMORA_REGISTER_MODEL(QuestionInviteModel)
