#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

// A notice as observers receive it.
struct Notification
{
    QString name;
    const void *sender = nullptr;
    QVariantMap userInfo;
};

// Named notices between parts of the app that do not know each other. Delivery is
// synchronous on the main thread, in registration order, over a snapshot of the observers:
// an observer removed while a notice is delivered is not called afterwards, one added is
// called from the next notice on. A notice posted from another thread is handed to the
// main thread.
class NotificationCenter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationCenter)

public:
    using Handler = std::function<void(const Notification &)>;

    explicit NotificationCenter(QObject *parent = nullptr);
    ~NotificationCenter() override;

    static NotificationCenter *defaultCenter();

    // Observes `name`; with a receiver the observation ends when the receiver is destroyed.
    // A non-null `senderFilter` limits delivery to notices posted with that sender.
    // Answers a token for removeObserver(int).
    int observe(QObject *receiver, const QString &name, Handler handler,
                const void *senderFilter = nullptr);
    void removeObserver(int token);
    void removeObserver(QObject *receiver);
    void removeObserver(QObject *receiver, const QString &name);

    void post(const QString &name, const void *sender = nullptr, const QVariantMap &userInfo = {});

    int observerCount(const QString &name) const;

private:
    struct Observer;
    void deliver(const Notification &notification);
    void forget(const std::function<bool(const Observer &)> &matches);

    std::vector<std::shared_ptr<Observer>> m_observers;
    int m_nextToken = 1;
};
