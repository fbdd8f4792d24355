/*
 * Adds last_item_id to ListReqInfo's parameters, replacing an entry of that name if present, and
 * names BlogMessageModel as response class.
 */
#include "blog/data/requests/MorePraiseMessageListReqInfo.h"

#include "blog/data/BlogMessageModel.h"

const ModelClass *MorePraiseMessageListReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogMessageModel>();
}

QVariantMap MorePraiseMessageListReqInfo::makeParams()
{
    QVariantMap params = ListReqInfo::makeParams();
    params.insert(QStringLiteral("last_item_id"), lastItemId);
    return params;
}
