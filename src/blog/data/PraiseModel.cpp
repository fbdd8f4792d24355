/*
 * Ties the praise's property names to the underscore keys of the service's JSON.
 */
#include "blog/data/PraiseModel.h"

LUMORA_REGISTER_MODEL(PraiseModel)

JSONKeyPathMap PraiseModel::JSONKeyPathsByPropertyKey() const
{
    // All seven properties are listed, since each differs from its key in spelling; a property
    // added to the header in this style needs a pair here as well.
    return {
        {QStringLiteral("likeId"), QStringLiteral("like_id")},
        {QStringLiteral("blogId"), QStringLiteral("blog_id")},
        {QStringLiteral("likeUserId"), QStringLiteral("like_user_id")},
        {QStringLiteral("likeUserName"), QStringLiteral("like_user_name")},
        {QStringLiteral("likeUserDepartment"), QStringLiteral("like_user_department")},
        {QStringLiteral("likeUserHeaderUrl"), QStringLiteral("like_user_header_url")},
        {QStringLiteral("likeTime"), QStringLiteral("like_time")},
    };
}
