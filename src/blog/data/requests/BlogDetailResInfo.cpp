/*
 * Reads the post from the answer's "micro_blog" key into blog.
 */
#include "blog/data/requests/BlogDetailResInfo.h"

LUMORA_REGISTER_MODEL(BlogDetailResInfo)

JSONKeyPathMap BlogDetailResInfo::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("blog"), QStringLiteral("micro_blog")},
    };
}
