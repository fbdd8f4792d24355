/*
 * Replaces the inherited QuestionModel with HotQAModel, which pairs answer and question.
 */
#include "qa/data/requests/SearchAnswerReqInfo.h"

#include "qa/data/HotQAModel.h"

const ModelClass *SearchAnswerReqInfo::responseInfoClass() const
{
    return ModelClass::of<HotQAModel>();
}
