#pragma once

#include "core/net/BaseRequestInfo.h"

#include <functional>
#include <memory>

class HasNewMsgModel;

// The announcements' requests; so far the check for waiting messages.
class AnnouncementManager final
{
public:
    using FlagsSuccess = std::function<void(const std::shared_ptr<HasNewMsgModel> &)>;

    static AnnouncementManager *shareInstance();

    // The success callback gets the flags alone; it may run twice (the cached answer, then
    // a differing one from the network).
    void checkHasNewMessage(FlagsSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
};
