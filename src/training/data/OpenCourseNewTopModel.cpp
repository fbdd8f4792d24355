/*
 * Registers the OpenCourseNewTopModel record with the model layer.
 */
#include "training/data/OpenCourseNewTopModel.h"

LUMORA_REGISTER_MODEL(OpenCourseNewTopModel)
