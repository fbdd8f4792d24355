/*
 * Holds the app's reminders in memory, mirrors them to a property list and fires them from one
 * single-shot timer set for the soonest. Changes to the list follow one path: alter it, save it,
 * then arm the timer again. When the timer ends, due reminders are copied out, the list is brought
 * up to date, and only then does the handler hear of them. The constructor reads the stored list,
 * so a reminder missed while the app was closed is already due and fires on the event loop's next
 * turn.
 */
#include "platform/LocalNotificationScheduler.h"

#include "platform/AppPaths.h"
#include "platform/AppScoped.h"
#include "platform/PropertyList.h"

#include <QFileInfo>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <limits>

namespace {

// The clock that replaces the system's; while it is empty, now() reads the system time. Being
// static, it applies to every scheduler and can be set before one is made.
std::function<QDateTime()> &clockSlot()
{
    static std::function<QDateTime()> instance;
    return instance;
}

QString filePath()
{
    return AppPaths::documentsFile(QStringLiteral("localNotifications.plist"));
}

// Steps in calendar days from the old fire date, not from now, so the time of day does not drift.
// A daily reminder of Monday 08:00 that is handled on Wednesday at 09:00 moves to Thursday 08:00,
// skipping the missed days. Only for repeating reminders: whatever is not daily steps by a week.
QDateTime nextFire(const LocalNotification &notification, const QDateTime &after)
{
    QDateTime next = notification.fireDate;
    const int step = notification.repeatInterval == LocalNotification::Repeat::Day ? 1 : 7;
    while (next <= after)
        next = next.addDays(step);
    return next;
}

} // namespace

QVariantMap LocalNotification::toMap() const
{
    QVariantMap map{{QStringLiteral("identifier"), identifier},
                    {QStringLiteral("alertBody"), alertBody},
                    {QStringLiteral("userInfo"), userInfo},
                    {QStringLiteral("repeatInterval"), int(repeatInterval)}};
    // A wall-clock date is kept as the local time it reads, without a zone, so that it is
    // read back as the same minute in whatever zone the device is in then.
    if (followsWallClock)
        map.insert(QStringLiteral("wallClockFireDate"), fireDate.toLocalTime().toString(Qt::ISODateWithMs));
    else
        map.insert(QStringLiteral("fireDate"), fireDate);
    // The action and the badge are written only when set; fromMap() reads a missing key as empty
    // or 0.
    if (!alertAction.isEmpty())
        map.insert(QStringLiteral("alertAction"), alertAction);
    if (applicationIconBadgeNumber != 0)
        map.insert(QStringLiteral("applicationIconBadgeNumber"), applicationIconBadgeNumber);
    return map;
}

LocalNotification LocalNotification::fromMap(const QVariantMap &map)
{
    LocalNotification notification;
    notification.identifier = map.value(QStringLiteral("identifier")).toString();
    // The presence of this key alone tells a wall-clock reminder from one with an absolute moment.
    const QString wallClock = map.value(QStringLiteral("wallClockFireDate")).toString();
    if (!wallClock.isEmpty()) {
        notification.followsWallClock = true;
        notification.fireDate = QDateTime::fromString(wallClock, Qt::ISODateWithMs);
        notification.fireDate.setTimeSpec(Qt::LocalTime);
    } else {
        notification.fireDate = map.value(QStringLiteral("fireDate")).toDateTime();
    }
    notification.alertBody = map.value(QStringLiteral("alertBody")).toString();
    notification.alertAction = map.value(QStringLiteral("alertAction")).toString();
    notification.applicationIconBadgeNumber = map.value(QStringLiteral("applicationIconBadgeNumber")).toLongLong();
    notification.userInfo = map.value(QStringLiteral("userInfo")).toMap();
    const int repeat = map.value(QStringLiteral("repeatInterval")).toInt();
    // The numbers are those toMap() writes from the enum, so its order is part of the stored
    // format. An unknown number counts as no repeat.
    notification.repeatInterval = repeat == 1 ? Repeat::Day : repeat == 2 ? Repeat::Week : Repeat::None;
    return notification;
}

LocalNotificationScheduler::LocalNotificationScheduler(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // An overdue reminder fires from the loop, not from inside the constructor, which leaves the
    // creator time to set the handler first.
    connect(m_timer, &QTimer::timeout, this, &LocalNotificationScheduler::fireDueNotifications);
    reload();
}

LocalNotificationScheduler::~LocalNotificationScheduler() = default;

LocalNotificationScheduler *LocalNotificationScheduler::shared()
{
    return appScoped<LocalNotificationScheduler>();
}

void LocalNotificationScheduler::setClock(std::function<QDateTime()> clockFunction)
{
    clockSlot() = std::move(clockFunction);
}

QDateTime LocalNotificationScheduler::now()
{
    return clockSlot() ? clockSlot()() : QDateTime::currentDateTime();
}

void LocalNotificationScheduler::reload()
{
    m_scheduled.clear();
    if (const auto root = PropertyList::readFile(filePath())) {
        for (const QVariant &item : root->toList()) {
            const LocalNotification notification = LocalNotification::fromMap(item.toMap());
            // A damaged or missing date is left out here, as scheduling refuses it, so the listed
            // reminders all have a date to compare and count from.
            if (notification.fireDate.isValid())
                m_scheduled.append(notification);
        }
    }
    rearm();
}

QString LocalNotificationScheduler::scheduleLocalNotification(LocalNotification notification)
{
    if (notification.identifier.isEmpty())
        notification.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Refused before anything is stored; the empty string tells the caller so.
    if (!notification.fireDate.isValid())
        return {};
    m_scheduled.append(notification);
    save();
    rearm();
    return notification.identifier;
}

void LocalNotificationScheduler::cancelLocalNotification(const QString &identifier)
{
    cancelLocalNotifications([&identifier](const LocalNotification &n) { return n.identifier == identifier; });
}

void LocalNotificationScheduler::cancelLocalNotifications(const std::function<bool(const LocalNotification &)> &matches)
{
    const auto removed = m_scheduled.removeIf(matches);
    // Without a match, neither the file nor the timer is touched.
    if (removed > 0) {
        save();
        rearm();
    }
}

void LocalNotificationScheduler::cancelAllLocalNotifications()
{
    // A first start cancels what an earlier installation left: with no list on the disk there
    // is nothing to empty, and no write to wait for.
    const bool nothingStored = m_scheduled.isEmpty() && !QFileInfo::exists(filePath());
    m_scheduled.clear();
    if (!nothingStored)
        save();
    rearm();
}

void LocalNotificationScheduler::fireDueNotifications()
{
    // One reading of the clock serves the whole pass. With a second, later reading, a reminder
    // falling due in between could be removed below without having been copied for the handler.
    const QDateTime current = now();
    QList<LocalNotification> due;
    for (LocalNotification &notification : m_scheduled) {
        if (notification.fireDate > current)
            continue;
        // Copied before the date moves on, so the handler sees the date that came due.
        due.append(notification);
        if (notification.repeatInterval != LocalNotification::Repeat::None)
            notification.fireDate = nextFire(notification, current);
    }
    m_scheduled.removeIf([&current](const LocalNotification &n) {
        return n.repeatInterval == LocalNotification::Repeat::None && n.fireDate <= current;
    });
    // The list is saved and the timer armed before any handler runs. A handler may thus schedule
    // or cancel reminders freely: it works on a settled list, while the loop below walks its own
    // copy.
    if (!due.isEmpty())
        save();
    // Needed even when nothing was due, since the timer also ends early for a far-off reminder.
    rearm();
    for (const LocalNotification &notification : due) {
        if (m_handler)
            m_handler(notification);
    }
}

void LocalNotificationScheduler::save() const
{
    QVariantList list;
    for (const LocalNotification &notification : m_scheduled)
        list.append(notification.toMap());
    PropertyList::writeFile(filePath(), list);
}

void LocalNotificationScheduler::rearm()
{
    m_timer->stop();
    if (m_scheduled.isEmpty())
        return;
    const QDateTime current = now();
    qint64 soonest = std::numeric_limits<qint64>::max();
    // An overdue reminder gives a negative distance, which is raised to 0 below. One 30 days away
    // waits 24 days, finds nothing due and is armed again for the remaining 6.
    for (const LocalNotification &notification : m_scheduled)
        soonest = std::min(soonest, current.msecsTo(notification.fireDate));
    // Timers take at most ~24 days; a later reminder re-arms when this one ends.
    m_timer->start(int(std::clamp<qint64>(soonest, 0, 24LL * 24 * 3600 * 1000)));
}
