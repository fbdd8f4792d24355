/*
 * Reads the new post's id from the answer's "blog_id" key.
 */
#include "blog/data/requests/BlogPublishResInfo.h"

LUMORA_REGISTER_MODEL(BlogPublishResInfo)

JSONKeyPathMap BlogPublishResInfo::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("blogId"), QStringLiteral("blog_id")},
    };
}
