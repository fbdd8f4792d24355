/*
 * Registers the figure model, which adds no mapping of its own.
 */
#include "report/data/DeptStudyStaticsDataModel.h"

LUMORA_REGISTER_MODEL(DeptStudyStaticsDataModel)
