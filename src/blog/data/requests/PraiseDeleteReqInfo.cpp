/*
 * Sends the same blog_id and blog_author_id pair as PraiseAddReqInfo, but as a GET with the cache
 * turned off at construction.
 */
#include "blog/data/requests/PraiseDeleteReqInfo.h"

#include "core/net/CommonErrorResInfo.h"

PraiseDeleteReqInfo::PraiseDeleteReqInfo()
{
    setUseCache(false);
}

const ModelClass *PraiseDeleteReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommonResInfo>();
}

QVariantMap PraiseDeleteReqInfo::makeParams()
{
    return {
        {QStringLiteral("blog_id"), blogId},
        {QStringLiteral("blog_author_id"), blogAuthorId},
    };
}
