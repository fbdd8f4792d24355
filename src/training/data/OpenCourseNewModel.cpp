/*
 * Registers the row record of the newest-courses list.
 */
#include "training/data/OpenCourseNewModel.h"

LUMORA_REGISTER_MODEL(OpenCourseNewModel)
