#pragma once

#include "core/model/BaseModel.h"

// Whether newer posts or unread notices exist for the user.
class HasUnReadBlogOrNoticeResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(HasUnReadBlogOrNoticeResInfo)
    Q_PROPERTY(bool hasUnread MEMBER hasUnread)

public:
    bool hasUnread = false;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
