/*
 * Registers the video practice set with the model layer; it adds no behaviour.
 */
#include "course/data/records/VideoPracticeModel.h"

LUMORA_REGISTER_MODEL(VideoPracticeModel)
