/*
 * Names the comment by post id and comment id, switches the cache off and expects only the common
 * answer; no author id is sent.
 */
#include "blog/data/requests/DeleteCommentByBlogAuthorReqInfo.h"

#include "core/net/CommonErrorResInfo.h"

DeleteCommentByBlogAuthorReqInfo::DeleteCommentByBlogAuthorReqInfo()
{
    setUseCache(false);
}

const ModelClass *DeleteCommentByBlogAuthorReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommonResInfo>();
}

QVariantMap DeleteCommentByBlogAuthorReqInfo::makeParams()
{
    return {
        {QStringLiteral("blog_id"), blogId},
        {QStringLiteral("comment_id"), commentId},
    };
}
