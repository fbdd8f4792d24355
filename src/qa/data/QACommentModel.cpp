/*
 * Registers the answer comment record with the model layer by macro.
 */
#include "qa/data/QACommentModel.h"

LUMORA_REGISTER_MODEL(QACommentModel)
