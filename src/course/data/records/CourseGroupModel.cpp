/*
 * Holds the model registration of CourseGroupModel, whose fields live in its header.
 */
#include "course/data/records/CourseGroupModel.h"

LUMORA_REGISTER_MODEL(CourseGroupModel)
