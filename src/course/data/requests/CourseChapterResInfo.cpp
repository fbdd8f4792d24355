/*
 * Registers the chapter-list answer with the model layer; it adds no behaviour.
 */
#include "course/data/requests/CourseChapterResInfo.h"

LUMORA_REGISTER_MODEL(CourseChapterResInfo)
