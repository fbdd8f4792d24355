#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include "core/model/BaseModel.h"

// Where pushes and local reminders lead once the app has them: the push client, the screens
// they open, and the reminder dialog of a learning plan. Nothing happens unless a user is
// logged in.
namespace NotificationRouter {

// The app's state when a notification arrives.
enum class AppState { Active, Inactive, Background };

inline const QString kLocalNotiTypeKey = QStringLiteral("kLocalNotiTypeKey");
inline const QString KPlanIdentifier = QStringLiteral("KPlanIdentifier");
inline const QString kCourseIdT1 = QStringLiteral("kCourseIdT1");
inline const QString QZNotiReceiveLocalNotify = QStringLiteral("QZNotiReceiveLocalNotify");
// Launch option keys.
inline const QString kLaunchLocalNotification = QStringLiteral("UIApplicationLaunchOptionsLocalNotificationKey");
inline const QString kLaunchRemoteNotification = QStringLiteral("UIApplicationLaunchOptionsRemoteNotificationKey");

// The local reminder of the launch options (kinds 1 and 4) and then the push payload; a
// launch counts as the user tapping the notification.
void routeLaunchOptions(const QVariantMap &options);
void didReceiveRemoteNotification(const QVariantMap &payload, AppState state);
// A local reminder's user info.
void didReceiveLocalNotification(const QVariantMap &userInfo, AppState state);

void receiveLocalNotificationForPlans(const QVariantMap &userInfo, AppState state);
void receiveLocalNotificationForReviewStudy(const QVariantMap &userInfo, AppState state);
void receiveLocalTodoNotification(const QVariantMap &userInfo);
bool isLocalNotiForPlans(const QVariantMap &userInfo);
bool isLocalNotiForStudy(const QVariantMap &userInfo);

// The dialog of a plan reminder that fires while the app is in front.
void planNotiWithAppRunning(const QVariantMap &userInfo);
void showCourseDetailwithPlan(const ModelPtr &plan);
// Opens a course's detail after looking it up; failures show the message at once.
void openCourse(const QString &courseId);

// "Remind again in two hours": now without its seconds, plus 7,200 seconds.
QDateTime remindAgainDate(const QDateTime &now);
void remindPlanAgain(const ModelPtr &plan, const QDateTime &now);

} // namespace NotificationRouter
