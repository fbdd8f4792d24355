/*
 * Registers CourseDownloadModel with the model system through the LUMORA_REGISTER_MODEL macro.
 */
#include "course/data/requests/CourseDownloadModel.h"

LUMORA_REGISTER_MODEL(CourseDownloadModel)
