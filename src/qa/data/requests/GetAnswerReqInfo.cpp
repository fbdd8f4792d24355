#include "qa/data/requests/GetAnswerReqInfo.h"

#include "qa/data/AnswerModel.h"

const ModelClass *GetAnswerReqInfo::responseInfoClass() const
{
    return ModelClass::of<AnswerModel>();
}
