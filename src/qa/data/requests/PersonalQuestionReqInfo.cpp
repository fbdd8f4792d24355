/*
 * Reads a page of asked questions as a PersonalQuestionModel, not raw JSON.
 */
#include "qa/data/requests/PersonalQuestionReqInfo.h"

#include "qa/data/PersonalQuestionModel.h"

const ModelClass *PersonalQuestionReqInfo::responseInfoClass() const
{
    return ModelClass::of<PersonalQuestionModel>();
}
