/*
 * Registers the model for a page of an answer's comments.
 */
#include "qa/data/AnswerCommentListResInfo.h"

LUMORA_REGISTER_MODEL(AnswerCommentListResInfo)
