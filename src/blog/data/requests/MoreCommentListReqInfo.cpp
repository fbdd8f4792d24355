/*
 * Starts from BlogListReqInfo's parameters and adds last_item_id; without the base call, the
 * entries it supplies would be lost.
 */
#include "blog/data/requests/MoreCommentListReqInfo.h"

#include "blog/data/CommentModel.h"

const ModelClass *MoreCommentListReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommentModel>();
}

QVariantMap MoreCommentListReqInfo::makeParams()
{
    QVariantMap params = BlogListReqInfo::makeParams();
    params.insert(QStringLiteral("last_item_id"), lastItemId);
    return params;
}
