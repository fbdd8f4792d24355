/*
 * Reads the newest questions as QuestionModel, not raw JSON.
 */
#include "qa/data/requests/QuestionListReqInfo.h"

#include "coursescreens/data/QuestionModel.h"

const ModelClass *QuestionListReqInfo::responseInfoClass() const
{
    return ModelClass::of<QuestionModel>();
}
