/*
 * Registers the unread-count model and maps its three counters to JSON keys, which say "like"
 * where the property says praise.
 */
#include "blog/data/requests/NewMessageCountResInfo.h"

LUMORA_REGISTER_MODEL(NewMessageCountResInfo)

JSONKeyPathMap NewMessageCountResInfo::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("unreadAtMeMsgCount"), QStringLiteral("un_read_at_notice_count")},
        {QStringLiteral("unreadCommentMsgCount"), QStringLiteral("un_read_comment_notice_count")},
        {QStringLiteral("unreadPraiseMsgCount"), QStringLiteral("un_read_like_notice_count")},
    };
}
