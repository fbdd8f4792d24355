/*
 * Registers the base record of the open-course list rows.
 */
#include "training/data/OpenCourseModel.h"

LUMORA_REGISTER_MODEL(OpenCourseModel)
