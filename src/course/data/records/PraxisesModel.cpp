/*
 * Registers the practice-question record with the model layer; it adds no behaviour.
 */
#include "course/data/records/PraxisesModel.h"

LUMORA_REGISTER_MODEL(PraxisesModel)
