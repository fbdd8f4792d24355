/*
 * Registers the exam-information record with the model layer; it adds no behaviour.
 */
#include "course/data/records/ExamInfoModel.h"

LUMORA_REGISTER_MODEL(ExamInfoModel)
