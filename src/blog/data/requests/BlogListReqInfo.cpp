/*
 * Adds the post's id to the base list parameters.
 */
#include "blog/data/requests/BlogListReqInfo.h"

QVariantMap BlogListReqInfo::makeParams()
{
    QVariantMap params = ListReqInfo::makeParams();
    params.insert(QStringLiteral("blog_id"), blogId);
    return params;
}
