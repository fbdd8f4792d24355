/*
 * Holds the unread counters as Qt properties, whose names must match the keys in
 * JSONKeyPathsByPropertyKey(). Each starts at 0, so it reads as nothing unread until filled.
 */
#pragma once

#include "core/model/BaseModel.h"

// The unread notices of each list.
class NewMessageCountResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(NewMessageCountResInfo)
    Q_PROPERTY(qint64 unreadAtMeMsgCount MEMBER unreadAtMeMsgCount)
    Q_PROPERTY(qint64 unreadCommentMsgCount MEMBER unreadCommentMsgCount)
    Q_PROPERTY(qint64 unreadPraiseMsgCount MEMBER unreadPraiseMsgCount)

public:
    qint64 unreadAtMeMsgCount = 0;
    qint64 unreadCommentMsgCount = 0;
    qint64 unreadPraiseMsgCount = 0;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
