/*
 * Schedules review reminders and uses the scheduler's own pending list as its only memory.
 * ifCourseFired searches that list for a course id, and fireCountdown stores the id under the same
 * key, so the next call for that course finds it and stops.
 */
#include "coursescreens/data/CourseMemoryTaskHelper.h"

#include "core/routing/NotificationRouter.h"
#include "platform/LocalNotificationScheduler.h"

QList<LocalNotification> CourseMemoryTaskHelper::localNotis()
{
    return LocalNotificationScheduler::shared()->scheduledLocalNotifications();
}

bool CourseMemoryTaskHelper::ifCourseFired(const QVariant &courseId)
{
    bool ok = false;
    const qint64 wanted = courseId.toLongLong(&ok);
    if (!ok)
        return false;
    for (const LocalNotification &notification : localNotis()) {
        const QVariant carried = notification.userInfo.value(NotificationRouter::kCourseIdT1);
        bool carriedOk = false;
        // A reminder without a usable id converts to 0, which would match a course id of 0 but for
        // carriedOk. The conversion must stay left of &&, since it sets that flag.
        if (carried.toLongLong(&carriedOk) == wanted && carriedOk)
            return true;
    }
    return false;
}

void CourseMemoryTaskHelper::fireCountdown(const CourseModel::Ptr &course, double toBegin, double toExpire)
{
    if (!course || ifCourseFired(course->course_id))
        return;
    if (toBegin <= 0 || toExpire <= 0)
        return;
    const QDateTime now = LocalNotificationScheduler::now();
    // Seconds to whole milliseconds, the rest cut off: 1.5 becomes 1500.
    const QDateTime fireDate = now.addMSecs(qint64(toBegin * 1000));
    const QDateTime expiry = now.addMSecs(qint64(toExpire * 1000));
    // Still needed after the check above: 0.0004 seconds is positive but becomes 0 ms, which makes
    // fireDate equal to now.
    if (!(now < fireDate && now < expiry))
        return;
    LocalNotification notification;
    notification.fireDate = fireDate;
    notification.alertBody = QStringLiteral("%1 复习时间到啦，快来复习吧").arg(course->course_name);
    notification.alertAction = QStringLiteral("知道了");
    notification.repeatInterval = LocalNotification::Repeat::None;
    notification.userInfo = {
        {NotificationRouter::kCourseIdT1, course->course_id.toLongLong()},
        {NotificationRouter::kLocalNotiTypeKey, kReviewReminderKind},
    };
    LocalNotificationScheduler::shared()->scheduleLocalNotification(notification);
}
