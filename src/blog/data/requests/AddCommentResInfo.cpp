/*
 * Reads the new comment's id from the answer's "comment_id" key.
 */
#include "blog/data/requests/AddCommentResInfo.h"

LUMORA_REGISTER_MODEL(AddCommentResInfo)

JSONKeyPathMap AddCommentResInfo::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("commentId"), QStringLiteral("comment_id")},
    };
}
