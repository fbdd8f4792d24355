/*
 * Builds on ListReqInfo's parameters, adding lastItemId as last_item_id to mark where the next
 * timeline page starts.
 */
#include "blog/data/requests/MoreBlogListReqInfo.h"

#include "blog/data/BlogModel.h"

const ModelClass *MoreBlogListReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogModel>();
}

QVariantMap MoreBlogListReqInfo::makeParams()
{
    QVariantMap params = ListReqInfo::makeParams();
    params.insert(QStringLiteral("last_item_id"), lastItemId);
    return params;
}
