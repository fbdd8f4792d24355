/*
 * Registers the exam-result record with the model layer; it adds no behaviour.
 */
#include "course/data/records/ExamHistoryModel.h"

LUMORA_REGISTER_MODEL(ExamHistoryModel)
