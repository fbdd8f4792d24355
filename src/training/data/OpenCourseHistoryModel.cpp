/*
 * Registers the viewing-history row, whose `item_time` keys the paging.
 */
#include "training/data/OpenCourseHistoryModel.h"

LUMORA_REGISTER_MODEL(OpenCourseHistoryModel)
