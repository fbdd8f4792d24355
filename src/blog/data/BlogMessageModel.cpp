/*
 * Registers the notice record and maps its properties to the service's JSON keys; "blog", for
 * example, is read from "micro_blog".
 */
#include "blog/data/BlogMessageModel.h"

LUMORA_REGISTER_MODEL(BlogMessageModel)

JSONKeyPathMap BlogMessageModel::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("noticeId"), QStringLiteral("notice_id")},
        {QStringLiteral("noticeTime"), QStringLiteral("notice_time")},
        {QStringLiteral("blog"), QStringLiteral("micro_blog")},
        {QStringLiteral("comment"), QStringLiteral("micro_blog_comment")},
        {QStringLiteral("praise"), QStringLiteral("micro_blog_like")},
    };
}
