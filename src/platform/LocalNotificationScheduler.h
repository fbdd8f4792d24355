#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class QTimer;

// A reminder the app schedules for itself.
struct LocalNotification
{
    enum class Repeat { None, Day, Week };

    QString identifier;
    QDateTime fireDate;
    // The fire date is a wall-clock time of the device's time zone, whatever that zone is when
    // it comes due: a change of zone keeps the minute. Otherwise it is one absolute moment.
    bool followsWallClock = false;
    QString alertBody;
    // The text of the banner's action.
    QString alertAction;
    // The icon badge the reminder sets when it fires; 0 leaves the badge alone.
    qint64 applicationIconBadgeNumber = 0;
    QVariantMap userInfo;
    Repeat repeatInterval = Repeat::None;

    QVariantMap toMap() const;
    static LocalNotification fromMap(const QVariantMap &map);
};

// The local-notification scheduler: reminders are kept in the documents folder, fire from
// timers while the app runs (a missed one fires when the app starts again), and can all be
// cancelled at once.
class LocalNotificationScheduler final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalNotificationScheduler)

public:
    using Handler = std::function<void(const LocalNotification &)>;

    explicit LocalNotificationScheduler(QObject *parent = nullptr);
    ~LocalNotificationScheduler() override;

    static LocalNotificationScheduler *shared();

    // Receives every reminder as it fires.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // Adds the reminder; a missing identifier is made up.
    QString scheduleLocalNotification(LocalNotification notification);
    void cancelLocalNotification(const QString &identifier);
    // Cancels every reminder matching the predicate.
    void cancelLocalNotifications(const std::function<bool(const LocalNotification &)> &matches);
    void cancelAllLocalNotifications();
    QList<LocalNotification> scheduledLocalNotifications() const { return m_scheduled; }

    // Reads the stored reminders again (the documents folder changed) and re-arms the timer.
    void reload();
    // Fires every reminder that is due now (the timer calls it; tests too).
    void fireDueNotifications();

    // What "now" is; tests set a clock.
    static void setClock(std::function<QDateTime()> clock);
    static QDateTime now();

private:
    void save() const;
    void rearm();

    QList<LocalNotification> m_scheduled;
    Handler m_handler;
    QTimer *m_timer = nullptr;
};
