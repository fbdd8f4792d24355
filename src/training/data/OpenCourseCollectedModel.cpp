/*
 * Registers the favourite-course row, whose `item_id` keys the paging.
 */
#include "training/data/OpenCourseCollectedModel.h"

LUMORA_REGISTER_MODEL(OpenCourseCollectedModel)
