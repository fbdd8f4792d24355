/*
 * Names the comment by post id and comment id and, unlike the deletion by the post's author, also
 * sends the post author's id. The cache is off.
 */
#include "blog/data/requests/DeleteCommentByCommentUserReqInfo.h"

#include "core/net/CommonErrorResInfo.h"

DeleteCommentByCommentUserReqInfo::DeleteCommentByCommentUserReqInfo()
{
    setUseCache(false);
}

const ModelClass *DeleteCommentByCommentUserReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommonResInfo>();
}

QVariantMap DeleteCommentByCommentUserReqInfo::makeParams()
{
    return {
        {QStringLiteral("blog_id"), blogId},
        {QStringLiteral("blog_author_id"), blogAuthorId},
        {QStringLiteral("comment_id"), commentId},
    };
}
