/*
 * Registers the course record carried inside an open-course detail.
 */
#include "training/data/OpenCourseDataModel.h"

LUMORA_REGISTER_MODEL(OpenCourseDataModel)
