/*
 * Sends the post's id with the cache switched off and expects only the common answer, without data
 * of its own.
 */
#include "blog/data/requests/BlogDeleteReqInfo.h"

#include "core/net/CommonErrorResInfo.h"

BlogDeleteReqInfo::BlogDeleteReqInfo()
{
    setUseCache(false);
}

const ModelClass *BlogDeleteReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommonResInfo>();
}

QVariantMap BlogDeleteReqInfo::makeParams()
{
    return {
        {QStringLiteral("blog_id"), blogId},
    };
}
