/*
 * Registers the course category model, whose fields stand in the header.
 */
#include "training/data/CourseCategoryModel.h"

LUMORA_REGISTER_MODEL(CourseCategoryModel)
