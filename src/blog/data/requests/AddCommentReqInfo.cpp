/*
 * Turns a comment or reply into the parameters of the post request and names the record its answer
 * is read into.
 */
#include "blog/data/requests/AddCommentReqInfo.h"

#include "blog/data/requests/AddCommentResInfo.h"

const ModelClass *AddCommentReqInfo::responseInfoClass() const
{
    return ModelClass::of<AddCommentResInfo>();
}

QVariantMap AddCommentReqInfo::makeParams()
{
    QVariantMap params{{QStringLiteral("content"), content},
                       {QStringLiteral("blog_id"), blogId},
                       {QStringLiteral("blog_author_id"), blogAuthorId}};
    // Tests whether the list was set, not whether it has entries: an empty list is still sent, an
    // unset one leaves the key out.
    if (receivers) {
        QVariantList ids;
        for (qint64 id : *receivers)
            ids.append(id);
        params.insert(QStringLiteral("receivers"), ids);
    }
    if (replyCommentId)
        params.insert(QStringLiteral("reply_comment_id"), *replyCommentId);
    if (replyToUserId)
        params.insert(QStringLiteral("reply_to_user_id"), *replyToUserId);
    return params;
}
