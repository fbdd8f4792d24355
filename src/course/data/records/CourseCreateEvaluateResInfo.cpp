/*
 * Holds the model registration of CourseCreateEvaluateResInfo, whose fields live in its header.
 */
#include "course/data/records/CourseCreateEvaluateResInfo.h"

LUMORA_REGISTER_MODEL(CourseCreateEvaluateResInfo)
