/*
 * Registers the sign-in answer, which needs no key mapping or conversion of its own.
 */
#include "training/data/TrainingSignResInfo.h"

LUMORA_REGISTER_MODEL(TrainingSignResInfo)
