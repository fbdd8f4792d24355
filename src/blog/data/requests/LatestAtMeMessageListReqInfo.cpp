/*
 * Names BlogMessageModel as the response class for the newest @me notices.
 */
#include "blog/data/requests/LatestAtMeMessageListReqInfo.h"

#include "blog/data/BlogMessageModel.h"

const ModelClass *LatestAtMeMessageListReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogMessageModel>();
}
