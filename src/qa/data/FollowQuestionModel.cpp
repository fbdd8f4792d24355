/*
 * Registers the model for one entry of the followed questions.
 */
#include "qa/data/FollowQuestionModel.h"

LUMORA_REGISTER_MODEL(FollowQuestionModel)
