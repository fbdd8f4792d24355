/*
 * Names BlogMessageModel as the response class for the newest comment notices.
 */
#include "blog/data/requests/LatestCommentMessageListReqInfo.h"

#include "blog/data/BlogMessageModel.h"

const ModelClass *LatestCommentMessageListReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogMessageModel>();
}
