/*
 * Registers the model of a question's added text, once.
 */
#include "coursescreens/data/QuestionAppendModel.h"

LUMORA_REGISTER_MODEL(QuestionAppendModel)
