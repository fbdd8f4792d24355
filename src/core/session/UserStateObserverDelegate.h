#pragma once

#include <QtGlobal>

#include <memory>

class UserModel;
class UserStateObserver;

// Something told when a user logs in (state 0) or out (state 1). The registry never owns an
// observer; an observer that ends is dropped from the registry on its own, even in the
// middle of a delivery, so it is never called afterwards.
class UserStateObserverDelegate
{
public:
    enum State : qint64 { Login = 0, Logout = 1 };

    virtual ~UserStateObserverDelegate();

    virtual void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                                   qint64 state) = 0;

protected:
    UserStateObserverDelegate();
    // A copy is an observer of its own: it is not registered where the original is.
    UserStateObserverDelegate(const UserStateObserverDelegate &);
    UserStateObserverDelegate &operator=(const UserStateObserverDelegate &);

private:
    friend class UserStateObserver;
    // Points at this observer until it ends; the registry holds it, never the observer.
    std::shared_ptr<UserStateObserverDelegate *> m_handle;
};
