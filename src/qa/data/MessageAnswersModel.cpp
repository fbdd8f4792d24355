/*
 * Registers the page of gathered answers with the model layer, without conversions.
 */
#include "qa/data/MessageAnswersModel.h"

LUMORA_REGISTER_MODEL(MessageAnswersModel)
