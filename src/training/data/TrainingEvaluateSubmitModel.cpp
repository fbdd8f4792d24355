/*
 * Registers the model of a submitted evaluation's answer with the model layer.
 */
#include "training/data/TrainingEvaluateSubmitModel.h"

LUMORA_REGISTER_MODEL(TrainingEvaluateSubmitModel)
