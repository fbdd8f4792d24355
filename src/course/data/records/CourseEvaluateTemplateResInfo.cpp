/*
 * Holds the model registration of CourseEvaluateTemplateResInfo, whose fields live in its header.
 */
#include "course/data/records/CourseEvaluateTemplateResInfo.h"

LUMORA_REGISTER_MODEL(CourseEvaluateTemplateResInfo)
