/*
 * Reads the answers page as a PersonalAnswerModel; MessageAnswersReqInfo overrides this choice.
 */
#include "qa/data/requests/PersonalAnswerReqInfo.h"

#include "qa/data/PersonalAnswerModel.h"

const ModelClass *PersonalAnswerReqInfo::responseInfoClass() const
{
    return ModelClass::of<PersonalAnswerModel>();
}
