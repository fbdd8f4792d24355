/*
 * Ties the comment's property names to the underscore keys of the service's JSON. The left side of
 * each pair must match a Q_PROPERTY name in the header exactly, so a renamed property has to be
 * renamed here too.
 */
#include "blog/data/CommentModel.h"

LUMORA_REGISTER_MODEL(CommentModel)

JSONKeyPathMap CommentModel::JSONKeyPathsByPropertyKey() const
{
    // No pair is listed for content, receivers or comment_author_department. The last of these has
    // the same name as the key that fills commentAuthorDepartment, so the two spellings are easily
    // confused: the left side names a property, the right side a JSON key.
    return {
        {QStringLiteral("blogId"), QStringLiteral("blog_id")},
        {QStringLiteral("commentId"), QStringLiteral("comment_id")},
        {QStringLiteral("commentAuthorId"), QStringLiteral("comment_author_id")},
        {QStringLiteral("commentAuthorName"), QStringLiteral("comment_author_name")},
        {QStringLiteral("commentAuthorDepartment"), QStringLiteral("comment_author_department")},
        {QStringLiteral("commentAuthorHeaderUrl"), QStringLiteral("comment_author_header_url")},
        {QStringLiteral("replyCommentId"), QStringLiteral("reply_comment_id")},
        {QStringLiteral("replyCommentAuthorId"), QStringLiteral("reply_comment_author_id")},
        {QStringLiteral("replyCommentAuthorName"), QStringLiteral("reply_comment_author_name")},
        {QStringLiteral("replyCommentAuthorDepartment"), QStringLiteral("reply_comment_author_department")},
        {QStringLiteral("replyCommentContent"), QStringLiteral("reply_comment_content")},
        {QStringLiteral("replyCommentReplyAuthorId"), QStringLiteral("reply_comment_reply_author_id")},
        {QStringLiteral("replyCommentReplyAuthorName"), QStringLiteral("reply_comment_reply_author_name")},
        {QStringLiteral("commentTime"), QStringLiteral("comment_time")},
    };
}
