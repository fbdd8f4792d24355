/*
 * Registers the row record of the hottest-courses list.
 */
#include "training/data/OpenCourseHotModel.h"

LUMORA_REGISTER_MODEL(OpenCourseHotModel)
