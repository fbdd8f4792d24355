/*
 * Sends the post id and its author's id as blog_id and blog_author_id, with CommonResInfo as
 * response class.
 */
#include "blog/data/requests/PraiseAddReqInfo.h"

#include "core/net/CommonErrorResInfo.h"

const ModelClass *PraiseAddReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommonResInfo>();
}

QVariantMap PraiseAddReqInfo::makeParams()
{
    return {{QStringLiteral("blog_id"), blogId}, {QStringLiteral("blog_author_id"), blogAuthorId}};
}
