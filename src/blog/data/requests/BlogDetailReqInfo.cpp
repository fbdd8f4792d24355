/*
 * Asks for one post by its id, with the cache switched off, and has the answer read into a
 * BlogDetailResInfo.
 */
#include "blog/data/requests/BlogDetailReqInfo.h"

#include "blog/data/requests/BlogDetailResInfo.h"

BlogDetailReqInfo::BlogDetailReqInfo()
{
    setUseCache(false);
}

const ModelClass *BlogDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogDetailResInfo>();
}

QVariantMap BlogDetailReqInfo::makeParams()
{
    return {
        {QStringLiteral("blog_id"), blogId},
    };
}
