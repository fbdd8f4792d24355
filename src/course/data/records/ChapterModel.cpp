/*
 * Holds the model registration of ChapterModel, whose fields live in its header.
 */
#include "course/data/records/ChapterModel.h"

LUMORA_REGISTER_MODEL(ChapterModel)
