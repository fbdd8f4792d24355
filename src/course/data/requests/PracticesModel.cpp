/*
 * Registers PracticesModel with the model system through the LUMORA_REGISTER_MODEL macro.
 */
#include "course/data/requests/PracticesModel.h"

LUMORA_REGISTER_MODEL(PracticesModel)
