/*
 * Registers the participant model with the model layer; it needs no conversions of its own.
 */
#include "training/data/StudentModel.h"

LUMORA_REGISTER_MODEL(StudentModel)
