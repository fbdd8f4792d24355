/*
 * Reads a page of followed questions as a FollowQuestionModel, not raw JSON.
 */
#include "qa/data/requests/ListFollowReqInfo.h"

#include "qa/data/FollowQuestionModel.h"

const ModelClass *ListFollowReqInfo::responseInfoClass() const
{
    return ModelClass::of<FollowQuestionModel>();
}
