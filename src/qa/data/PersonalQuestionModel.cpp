/*
 * Registers the question row with the model layer; it adds no conversions.
 */
#include "qa/data/PersonalQuestionModel.h"

LUMORA_REGISTER_MODEL(PersonalQuestionModel)
