/*
 * Registers the question invitee record with the model layer by macro.
 */
#include "qa/data/QuestionInviteModel.h"

LUMORA_REGISTER_MODEL(QuestionInviteModel)
