/*
 * Adds last_item_id to the map from ListReqInfo, so base parameters and paging position travel
 * together; the response class is BlogMessageModel.
 */
#include "blog/data/requests/MoreCommentMessageListReqInfo.h"

#include "blog/data/BlogMessageModel.h"

const ModelClass *MoreCommentMessageListReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogMessageModel>();
}

QVariantMap MoreCommentMessageListReqInfo::makeParams()
{
    QVariantMap params = ListReqInfo::makeParams();
    params.insert(QStringLiteral("last_item_id"), lastItemId);
    return params;
}
