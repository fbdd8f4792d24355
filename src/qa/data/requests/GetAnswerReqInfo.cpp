/*
 * Names AnswerModel as the class the fetched answer is read into.
 */
#include "qa/data/requests/GetAnswerReqInfo.h"

#include "coursescreens/data/AnswerModel.h"

const ModelClass *GetAnswerReqInfo::responseInfoClass() const
{
    return ModelClass::of<AnswerModel>();
}
