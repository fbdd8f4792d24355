/*
 * Registers the question-and-answer pair with the model layer; it adds no conversions.
 */
#include "qa/data/HotQAModel.h"

LUMORA_REGISTER_MODEL(HotQAModel)
