/*
 * Extends ListReqInfo's parameters with last_item_id, which is 0 when lastItemId was not set, and
 * names BlogMessageModel as response class.
 */
#include "blog/data/requests/MoreAtMeMessageListReqInfo.h"

#include "blog/data/BlogMessageModel.h"

const ModelClass *MoreAtMeMessageListReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogMessageModel>();
}

QVariantMap MoreAtMeMessageListReqInfo::makeParams()
{
    QVariantMap params = ListReqInfo::makeParams();
    params.insert(QStringLiteral("last_item_id"), lastItemId);
    return params;
}
