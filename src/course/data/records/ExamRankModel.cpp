/*
 * Registers the ranking-row record with the model layer; it adds no behaviour.
 */
#include "course/data/records/ExamRankModel.h"

LUMORA_REGISTER_MODEL(ExamRankModel)
