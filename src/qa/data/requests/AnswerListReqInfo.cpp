/*
 * Names AnswerModel as the class the listed answers are read into.
 */
#include "qa/data/requests/AnswerListReqInfo.h"

#include "coursescreens/data/AnswerModel.h"

const ModelClass *AnswerListReqInfo::responseInfoClass() const
{
    return ModelClass::of<AnswerModel>();
}
