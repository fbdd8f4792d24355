/*
 * Replaces the inherited PersonalAnswerModel with MessageAnswersModel as the answer's class.
 */
#include "qa/data/requests/MessageAnswersReqInfo.h"

#include "qa/data/MessageAnswersModel.h"

const ModelClass *MessageAnswersReqInfo::responseInfoClass() const
{
    return ModelClass::of<MessageAnswersModel>();
}
