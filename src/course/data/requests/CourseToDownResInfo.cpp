/*
 * Registers CourseToDownResInfo with the model system through the LUMORA_REGISTER_MODEL macro.
 */
#include "course/data/requests/CourseToDownResInfo.h"

LUMORA_REGISTER_MODEL(CourseToDownResInfo)
