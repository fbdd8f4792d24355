/*
 * Keeps a process-wide list of observer handles and delivers login and logout events through them.
 * Each handle is a shared slot holding the observer's address, nulled when the observer ends, so
 * an entry may outlast its observer. Both notify methods run through user(); registering, removing
 * and delivering also drop the nulled slots.
 */
#include "core/session/UserStateObserver.h"

#include "core/session/UserStateObserverDelegate.h"
#include "platform/AppScoped.h"

UserStateObserver::UserStateObserver(QObject *parent)
    : QObject(parent)
{
}

UserStateObserver::~UserStateObserver() = default;

UserStateObserver *UserStateObserver::shareObserver()
{
    return appScoped<UserStateObserver>();
}

void UserStateObserver::prune()
{
    m_observers.removeIf([](const Handle &handle) { return *handle == nullptr; });
}

QList<UserStateObserverDelegate *> UserStateObserver::arrObservers() const
{
    QList<UserStateObserverDelegate *> observers;
    for (const Handle &handle : m_observers) {
        if (*handle)
            observers.append(*handle);
    }
    return observers;
}

void UserStateObserver::registObserver(UserStateObserverDelegate *observer)
{
    if (!observer)
        return;
    prune();
    // Handles compare by slot, so registering an observer twice leaves one entry, in its first
    // place.
    if (!m_observers.contains(observer->m_handle))
        m_observers.append(observer->m_handle);
}

void UserStateObserver::removeObserver(UserStateObserverDelegate *observer)
{
    if (!observer)
        return;
    m_observers.removeAll(observer->m_handle);
    prune();
}

void UserStateObserver::notifyUserLogin(const std::shared_ptr<UserModel> &user)
{
    this->user(user, UserStateObserverDelegate::Login);
}

void UserStateObserver::notifyUserLogout(const std::shared_ptr<UserModel> &user)
{
    this->user(user, UserStateObserverDelegate::Logout);
}

void UserStateObserver::user(const std::shared_ptr<UserModel> &user, qint64 state)
{
    // Callbacks may register or remove observers, which changes m_observers and would invalidate a
    // loop running over it directly.
    const QList<Handle> snapshot = m_observers;
    for (const Handle &handle : snapshot) {
        // Read at each step: an earlier observer may have ended this one.
        if (UserStateObserverDelegate *observer = *handle)
            observer->userStateObserver(this, user, state);
    }
    prune();
}
