/*
 * Registers the unread-flag model and maps its hasUnread property to the JSON key
 * has_unread_blog_or_notice.
 */
#include "blog/data/requests/HasUnReadBlogOrNoticeResInfo.h"

LUMORA_REGISTER_MODEL(HasUnReadBlogOrNoticeResInfo)

JSONKeyPathMap HasUnReadBlogOrNoticeResInfo::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("hasUnread"), QStringLiteral("has_unread_blog_or_notice")},
    };
}
