/*
 * Sends the reported post's id with the cache switched off and expects only the common answer
 * back.
 */
#include "blog/data/requests/BlogInformReqInfo.h"

#include "core/net/CommonErrorResInfo.h"

BlogInformReqInfo::BlogInformReqInfo()
{
    setUseCache(false);
}

const ModelClass *BlogInformReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommonResInfo>();
}

QVariantMap BlogInformReqInfo::makeParams()
{
    return {
        {QStringLiteral("blog_id"), blogId},
    };
}
