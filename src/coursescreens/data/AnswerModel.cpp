/*
 * Keeps AnswerModel's registration in one source file, apart from the class.
 */
#include "coursescreens/data/AnswerModel.h"

LUMORA_REGISTER_MODEL(AnswerModel)
