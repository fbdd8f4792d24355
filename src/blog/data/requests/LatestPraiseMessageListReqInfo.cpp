/*
 * Names BlogMessageModel as the response class for the newest praise notices.
 */
#include "blog/data/requests/LatestPraiseMessageListReqInfo.h"

#include "blog/data/BlogMessageModel.h"

const ModelClass *LatestPraiseMessageListReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogMessageModel>();
}
