/*
 * Registers the detail answer, a course with its chapters.
 */
#include "training/data/OpenCourseDetailModel.h"

LUMORA_REGISTER_MODEL(OpenCourseDetailModel)
