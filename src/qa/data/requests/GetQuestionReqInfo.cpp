/*
 * Reads the single question's answer as a QuestionModel instead of raw JSON.
 */
#include "qa/data/requests/GetQuestionReqInfo.h"

#include "coursescreens/data/QuestionModel.h"

const ModelClass *GetQuestionReqInfo::responseInfoClass() const
{
    return ModelClass::of<QuestionModel>();
}
