#pragma once

#include <QList>
#include <QObject>

#include <memory>

class UserModel;
class UserStateObserverDelegate;

// The process-wide registry through which the session tells managers and screens that a user
// logged in (state 0) or out (state 1). Observers are called synchronously, in the order they
// registered, on a snapshot of the list: one registered during a delivery is called from the
// next one on, one removed still receives the delivery under way, one that ends is never
// called again.
class UserStateObserver final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserStateObserver)

public:
    explicit UserStateObserver(QObject *parent = nullptr);
    ~UserStateObserver() override;

    static UserStateObserver *shareObserver();

    // The live observers in registration order.
    QList<UserStateObserverDelegate *> arrObservers() const;

    // Adds it at the end unless it is registered already.
    void registObserver(UserStateObserverDelegate *observer);
    void removeObserver(UserStateObserverDelegate *observer);

    void notifyUserLogin(const std::shared_ptr<UserModel> &user);
    void notifyUserLogout(const std::shared_ptr<UserModel> &user);
    void user(const std::shared_ptr<UserModel> &user, qint64 state);

private:
    using Handle = std::shared_ptr<UserStateObserverDelegate *>;
    void prune();

    QList<Handle> m_observers;
};
