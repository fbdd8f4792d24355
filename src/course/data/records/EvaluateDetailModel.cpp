/*
 * Registers the dimension-grade record with the model layer; it adds no behaviour.
 */
#include "course/data/records/EvaluateDetailModel.h"

LUMORA_REGISTER_MODEL(EvaluateDetailModel)
