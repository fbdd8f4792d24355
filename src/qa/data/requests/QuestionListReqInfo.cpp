#include "qa/data/requests/QuestionListReqInfo.h"

#include "qa/data/QuestionModel.h"

const ModelClass *QuestionListReqInfo::responseInfoClass() const
{
    return ModelClass::of<QuestionModel>();
}
