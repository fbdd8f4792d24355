#include "core/routing/NotificationRouter.h"

#include "core/hooks/CourseHooks.h"
#include "core/hooks/PlanHooks.h"
#include "core/hooks/ScreenHooks.h"
#include "core/log/LogUtil.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/routing/ModelVCManager.h"
#include "core/routing/RemoteNotificationHandel.h"
#include "core/session/SessionHooks.h"
#include "core/session/UserModel.h"
#include "platform/NotificationCenter.h"
#include "platform/PravixClient.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ViewController.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/foundation/DictionaryPath.h"

namespace {

bool loggedIn()
{
    const UserModel::Ptr user = UserModel::currentUser();
    return user && user->isLogined();
}

void setBadge(qint64 number)
{
    if (const auto &hook = SessionHooks::shared().setApplicationIconBadgeNumber)
        hook(number);
}

qint64 kindOf(const QVariantMap &userInfo)
{
    // A missing or non-numeric kind reads 0, which matches none of the handled kinds.
    return userInfo.value(NotificationRouter::kLocalNotiTypeKey).toLongLong();
}

void postPlanChange()
{
    if (const auto &hook = PlanHooks::shared().postPlanChangeNotification)
        hook();
}

ModelPtr planFor(const QVariantMap &userInfo)
{
    const auto &lookup = PlanHooks::shared().planWithIdentifier;
    return lookup ? lookup(userInfo.value(NotificationRouter::KPlanIdentifier).toString()) : nullptr;
}

// The plan's course, whatever model class it is.
ModelPtr courseOf(const ModelPtr &plan)
{
    // The course may be held as a plain ModelPtr or as a pointer to its own model class. The
    // second form is unwrapped by the class registered for that pointer type; a null plan or any
    // other value gives null.
    const QVariant value = plan ? plan->value(QStringLiteral("course")) : QVariant();
    if (value.metaType() == QMetaType::fromType<ModelPtr>())
        return value.value<ModelPtr>();
    if (const ModelClass *cls = ModelClass::forPointerType(value.metaType()))
        return cls->unwrap(value);
    return nullptr;
}

QString courseText(const ModelPtr &plan, const QString &key)
{
    const ModelPtr course = courseOf(plan);
    return course ? course->value(key).toString() : QString();
}

void routePayload(const QVariantMap &payload)
{
    RemoteNotificationHandel::handleNotificationWithModule(payload.value(QStringLiteral("module")).toString(),
                                                           payload.value(QStringLiteral("module_id")));
}

} // namespace

namespace NotificationRouter {

bool isLocalNotiForPlans(const QVariantMap &userInfo)
{
    return kindOf(userInfo) == 1;
}

bool isLocalNotiForStudy(const QVariantMap &userInfo)
{
    return kindOf(userInfo) == 4;
}

void routeLaunchOptions(const QVariantMap &options)
{
    if (!loggedIn())
        return;
    const QVariantMap local = options.value(kLaunchLocalNotification).toMap();
    if (isLocalNotiForPlans(local))
        receiveLocalNotificationForPlans(local, AppState::Inactive);
    else if (isLocalNotiForStudy(local))
        receiveLocalNotificationForReviewStudy(local, AppState::Inactive);
    const QVariantMap remote = options.value(kLaunchRemoteNotification).toMap();
    if (!remote.isEmpty())
        routePayload(remote);
}

void didReceiveRemoteNotification(const QVariantMap &payload, AppState state)
{
    if (!loggedIn())
        return;
    // Switched off before the payload is handed over, so that the client does not put up its own
    // alert for it.
    PravixClient::shared()->setAutoAlert(false);
    PravixClient::shared()->handleRemoteNotification(payload);
    // Inactive stands for a tap on the notification. In the other states the push client gets the
    // payload, but no screen opens and the badge stays.
    if (state == AppState::Inactive) {
        routePayload(payload);
        setBadge(0);
    }
}

void didReceiveLocalNotification(const QVariantMap &userInfo, AppState state)
{
    if (!loggedIn())
        return;
    // Observers hear of the reminder before its own handler runs, and also when its kind is
    // unknown.
    NotificationCenter::defaultCenter()->post(QZNotiReceiveLocalNotify);
    switch (kindOf(userInfo)) {
    case 4:
        receiveLocalNotificationForReviewStudy(userInfo, state);
        break;
    case 2:
        receiveLocalTodoNotification(userInfo);
        break;
    case 1:
        receiveLocalNotificationForPlans(userInfo, state);
        break;
    default:
        break;
    }
}

void receiveLocalNotificationForPlans(const QVariantMap &userInfo, AppState state)
{
    // A tapped reminder opens the course straight away; one that fires in front of the user asks
    // first. In the background neither happens.
    if (state == AppState::Inactive) {
        postPlanChange();
        showCourseDetailwithPlan(planFor(userInfo));
        setBadge(0);
    } else if (state == AppState::Active) {
        planNotiWithAppRunning(userInfo);
        setBadge(0);
    }
}

void receiveLocalNotificationForReviewStudy(const QVariantMap &userInfo, AppState state)
{
    // Passing through 1 makes the final 0 a real change even if the badge already stood at 0.
    setBadge(1);
    setBadge(0);
    if (state != AppState::Inactive)
        return;
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show(QString());
    openCourse(userInfo.value(kCourseIdT1).toString());
}

void receiveLocalTodoNotification(const QVariantMap &)
{
    if (const auto &hook = PlanHooks::shared().todoPostNotification)
        hook();
}

void planNotiWithAppRunning(const QVariantMap &userInfo)
{
    const ModelPtr plan = planFor(userInfo);
    const QString message = QStringLiteral("您设置的提醒时间到了，请学习课程 <<%1>>").arg(courseText(plan, QStringLiteral("course_name")));
    AlertViewBlock::alertViewWithTitle(
        QStringLiteral("培训小助手提醒您"), message, QStringLiteral("取消"),
        {QStringLiteral("两小时后提醒"), QStringLiteral("进入学习")},
        [plan](int index) {
            if (index == 0) {
                remindPlanAgain(plan, QDateTime::currentDateTime());
            } else {
                postPlanChange();
                showCourseDetailwithPlan(plan);
            }
        },
        [] { postPlanChange(); });
}

QDateTime remindAgainDate(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    // Dropping the seconds puts the reminder on a full minute: 14:35:48 becomes 14:35:00 and the
    // result is 16:35:00.
    const QDateTime minute(local.date(), QTime(local.time().hour(), local.time().minute()));
    return minute.addSecs(7200);
}

void remindPlanAgain(const ModelPtr &plan, const QDateTime &now)
{
    if (!plan)
        return;
    plan->setValue(QStringLiteral("fireDate"), remindAgainDate(now));
    // Both values are set before the update hook runs, so the plan it receives has the new time
    // and is marked as not yet synchronized. Observers are told next, and the server sync comes
    // last.
    plan->setValue(QStringLiteral("isSynWithServer"), false);
    if (const auto &update = PlanHooks::shared().updatePlan)
        update(plan);
    postPlanChange();
    if (const auto &sync = PlanHooks::shared().synPlansWithServer)
        sync();
}

void showCourseDetailwithPlan(const ModelPtr &plan)
{
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    // The busy box goes up before openCourse, which takes it down on each of its paths. A plan
    // without a course leads to a lookup with an empty id.
    VXProgressHUD::show(QString());
    openCourse(courseText(plan, QStringLiteral("course_id")));
}

void openCourse(const QString &courseId)
{
    const auto &fetch = CourseHooks::shared().fetchCourseInfoWithId;
    if (!fetch) {
        VXProgressHUD::dismiss();
        LogUtil::info(QStringLiteral("course %1: courses are not available").arg(courseId));
        return;
    }
    fetch(
        courseId,
        [](const ModelPtr &course) {
            VXProgressHUD::dismiss();
            const auto &detail = ScreenHooks::shared().courseDetail;
            // A missing hook and a hook that returns no screen end the same way, with a log line.
            if (ViewController *screen = detail ? detail(course) : nullptr)
                ModelVCManager::showModelViewCtrl(screen);
            else
                LogUtil::info(QStringLiteral("course detail: its screen is not available"));
        },
        [](const ErrorInfoPtr &error) {
            // The busy box goes away whatever happens; the failure answers the user's tap.
            VXProgressHUD::dismiss();
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

} // namespace NotificationRouter
