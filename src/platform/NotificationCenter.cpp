/*
 * Passes named notices from posters to the handlers registered for that name, in the order of
 * registration. Posting on the centre's own thread runs the handlers before the call returns; from
 * another thread the notice is queued to the centre's thread. Delivery walks a snapshot that
 * shares its records with the live list, so handlers may add or remove observers meanwhile.
 */
#include "platform/NotificationCenter.h"

#include "platform/AppScoped.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

struct NotificationCenter::Observer
{
    int token = 0;
    QString name;
    QPointer<QObject> receiver;
    // Tells an observer that never had a receiver, and stays until removed by token, from one
    // whose receiver is gone; the pointer above is null in both cases.
    bool hasReceiver = false;
    const void *senderFilter = nullptr;
    Handler handler;
    // Set when the record leaves the list, so that a delivery already under way skips it.
    bool removed = false;
};

NotificationCenter::NotificationCenter(QObject *parent)
    : QObject(parent)
{
}

NotificationCenter::~NotificationCenter() = default;

NotificationCenter *NotificationCenter::defaultCenter()
{
    return appScoped<NotificationCenter>();
}

int NotificationCenter::observe(QObject *receiver, const QString &name, Handler handler,
                                const void *senderFilter)
{
    auto observer = std::make_shared<Observer>();
    observer->token = m_nextToken++;
    observer->name = name;
    observer->receiver = receiver;
    observer->hasReceiver = receiver != nullptr;
    observer->senderFilter = senderFilter;
    observer->handler = std::move(handler);
    if (receiver) {
        // Removal goes by token because Qt clears the guarded pointer before it emits destroyed,
        // so a search by receiver would no longer find the record.
        connect(receiver, &QObject::destroyed, this, [this, token = observer->token] {
            removeObserver(token);
        }, Qt::DirectConnection);
    }
    m_observers.push_back(observer);
    return observer->token;
}

void NotificationCenter::forget(const std::function<bool(const Observer &)> &matches)
{
    for (auto it = m_observers.begin(); it != m_observers.end();) {
        if (matches(**it)) {
            (*it)->removed = true;
            it = m_observers.erase(it);
        } else {
            ++it;
        }
    }
}

void NotificationCenter::removeObserver(int token)
{
    forget([token](const Observer &o) { return o.token == token; });
}

void NotificationCenter::removeObserver(QObject *receiver)
{
    // Null would match every observer registered without a receiver and remove them all.
    if (!receiver)
        return;
    forget([receiver](const Observer &o) { return o.receiver == receiver; });
}

void NotificationCenter::removeObserver(QObject *receiver, const QString &name)
{
    if (!receiver)
        return;
    forget([receiver, &name](const Observer &o) { return o.receiver == receiver && o.name == name; });
}

void NotificationCenter::post(const QString &name, const void *sender, const QVariantMap &userInfo)
{
    Notification notification{name, sender, userInfo};
    if (QThread::currentThread() != thread()) {
        // The notice is copied into the queued call, but its sender is only a pointer: it may be
        // gone by then, so handlers of queued notices must not count on it being alive.
        QMetaObject::invokeMethod(this, [this, notification] { deliver(notification); },
                                  Qt::QueuedConnection);
        return;
    }
    deliver(notification);
}

void NotificationCenter::deliver(const Notification &notification)
{
    // Handlers may change the list, which would upset a loop over it. An observer added during
    // delivery hears only later notices; one removed before its turn is skipped.
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (const auto &observer : m_observers) {
        if (observer->name == notification.name)
            snapshot.push_back(observer);
    }
    for (const auto &observer : snapshot) {
        if (observer->removed)
            continue;
        if (observer->hasReceiver && !observer->receiver)
            continue;
        // Without a filter the observer hears every sender. The pointer is only compared, never
        // followed.
        if (observer->senderFilter && observer->senderFilter != notification.sender)
            continue;
        // Keep the handler alive even if the observer removes itself while it runs.
        const Handler handler = observer->handler;
        if (handler)
            handler(notification);
    }
}

int NotificationCenter::observerCount(const QString &name) const
{
    int count = 0;
    for (const auto &observer : m_observers)
        count += observer->name == name ? 1 : 0;
    return count;
}
