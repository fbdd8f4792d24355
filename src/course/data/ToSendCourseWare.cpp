/*
 * Registers the waiting read report with the model layer by macro.
 */
#include "course/data/ToSendCourseWare.h"

LUMORA_REGISTER_MODEL(ToSendCourseWare)
