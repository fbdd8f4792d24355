/*
 * Gives each observer a shared slot with its address, nulled on destruction.
 */
#include "core/session/UserStateObserverDelegate.h"

UserStateObserverDelegate::UserStateObserverDelegate()
    : m_handle(std::make_shared<UserStateObserverDelegate *>(this))
{
}

UserStateObserverDelegate::UserStateObserverDelegate(const UserStateObserverDelegate &)
    : UserStateObserverDelegate()
{
}

UserStateObserverDelegate &UserStateObserverDelegate::operator=(const UserStateObserverDelegate &)
{
    // Sharing the other's handle would let this destructor null a live observer's slot.
    return *this;
}

UserStateObserverDelegate::~UserStateObserverDelegate()
{
    *m_handle = nullptr;
}
