/*
 * Registers the model for sign-up and cancellation answers, whose fields stand in the header.
 */
#include "training/data/ApplyTrainingModel.h"

LUMORA_REGISTER_MODEL(ApplyTrainingModel)
