/*
 * Holds the model registration of ChapterReadModel, whose fields live in its header.
 */
#include "course/data/records/ChapterReadModel.h"

LUMORA_REGISTER_MODEL(ChapterReadModel)
