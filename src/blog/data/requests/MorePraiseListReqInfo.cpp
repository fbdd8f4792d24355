/*
 * Takes BlogListReqInfo's parameters, not ListReqInfo's, and adds last_item_id for the next page
 * of PraiseModel entries.
 */
#include "blog/data/requests/MorePraiseListReqInfo.h"

#include "blog/data/PraiseModel.h"

const ModelClass *MorePraiseListReqInfo::responseInfoClass() const
{
    return ModelClass::of<PraiseModel>();
}

QVariantMap MorePraiseListReqInfo::makeParams()
{
    QVariantMap params = BlogListReqInfo::makeParams();
    params.insert(QStringLiteral("last_item_id"), lastItemId);
    return params;
}
