/*
 * Holds the model registration of CourseEvaluateModel, whose fields live in its header.
 */
#include "course/data/records/CourseEvaluateModel.h"

LUMORA_REGISTER_MODEL(CourseEvaluateModel)
