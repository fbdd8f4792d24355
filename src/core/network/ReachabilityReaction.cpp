/*
 * Pauses and resumes course downloads as the network changes, and keeps the network flags in
 * AppConfig current. Once installed, react() runs on each status change: it compares the new
 * status with the flags left by the previous one, calls the handler for that transition, then
 * stores the new flags. The downloads themselves are reached only through CourseHooks.
 */
#include "core/network/ReachabilityReaction.h"

#include "core/config/AppConfig.h"
#include "core/hooks/CourseHooks.h"
#include "core/session/UserModel.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/alert/AlertViewHook.h"

#include <QPointer>

namespace {

// Turns null when the alert is destroyed, so cellularPrompt() never returns a dangling pointer.
QPointer<AlertView> g_cellularPrompt;
QMetaObject::Connection g_connection;

bool hasCurrentUser()
{
    return UserModel::currentUser() != nullptr;
}

void resumeOnWiFi()
{
    const CourseHooks &courses = CourseHooks::shared();
    if (hasCurrentUser() && courses.callWifiAutoDownload() && courses.resumeAllCourse)
        courses.resumeAllCourse();
}

// Without a user or a running download there is nothing to interrupt, so no error is shown.
void pauseOnLoss()
{
    const CourseHooks &courses = CourseHooks::shared();
    if (!hasCurrentUser() || !courses.callIsDownloading())
        return;
    VXProgressHUD::showErrorNowWithStatus(QStringLiteral("请求失败，请检查网络后重试"));
    courses.callPauseAllCourse();
}

} // namespace

namespace ReachabilityReaction {

void install()
{
    // Dropping the earlier connection lets install() be called again without react() running twice
    // per change.
    QObject::disconnect(g_connection);
    g_connection = QObject::connect(ReachabilityMonitor::sharedMonitor(), &ReachabilityMonitor::statusChanged,
                                    ReachabilityMonitor::sharedMonitor(), &react);
}

void react(ReachabilityMonitor::Status status)
{
    AppConfig *config = AppConfig::sharedConfig();
    // Both flags are read before anything is stored, since they are the only record of the
    // previous network.
    const bool wasWifi = config->isWifi();
    const bool wasReachable = config->isReachAble();
    switch (status) {
    case ReachabilityMonitor::Status::NotReachable:
        if (wasWifi)
            networkFromWiFiToNo();
        else
            networkFrom3GToNo();
        config->setIsWifi(false);
        config->setIsReachAble(false);
        // Posted after the flags are set, so an observer that reads AppConfig finds the network
        // already marked as lost.
        NotificationCenter::defaultCenter()->post(QZNotiNetworkNotReachable);
        return;
    case ReachabilityMonitor::Status::ReachableViaWiFi:
        // WiFi reported again while already on WiFi matches neither branch, so nothing is resumed
        // twice.
        if (!wasReachable)
            networkFromNoToWiFi();
        else if (!wasWifi)
            networkFrom3GToWiFi();
        config->setIsWifi(true);
        config->setIsReachAble(true);
        return;
    case ReachabilityMonitor::Status::ReachableViaWWAN:
        if (!wasReachable)
            networkFromNoTo3G();
        else if (wasWifi)
            networkFromWifiTo3G();
        config->setIsWifi(false);
        config->setIsReachAble(true);
        return;
    // The flags stay as they were, so WiFi, Unknown, then WWAN is still handled as a move from
    // WiFi to cellular.
    case ReachabilityMonitor::Status::Unknown:
        return;
    }
}

void networkFromNoToWiFi()
{
    resumeOnWiFi();
}

void networkFrom3GToWiFi()
{
    resumeOnWiFi();
}

void networkFromWiFiToNo()
{
    pauseOnLoss();
}

void networkFrom3GToNo()
{
    pauseOnLoss();
}

// Nothing resumes here: downloads paused by a loss are not restarted by this transition on
// cellular.
void networkFromNoTo3G()
{
}

void networkFromWifiTo3G()
{
    const CourseHooks &courses = CourseHooks::shared();
    if (!hasCurrentUser() || !courses.callIsDownloading())
        return;
    // Taken before the pause, while these courses still count as active, so that agreeing resumes
    // these and not every paused course.
    const ModelList active = courses.activelyDownloadingCourses ? courses.activelyDownloadingCourses() : ModelList();
    courses.callPauseAllCourse();
    AlertView *alert = AlertViewBlock::alertViewWithTitle(
        QString(),
        QStringLiteral("检测到当前不是WiFi环境，下载课程将会产生流量费用，建议您选择“稍后下载”，待有WiFi时，继续下载"),
        QStringLiteral("继续下载"), {QStringLiteral("稍后下载")}, nullptr,
        [active] {
            // Runs when the user answers, after this function has returned: the list is therefore
            // captured by value and the hook looked up afresh.
            const auto &resume = CourseHooks::shared().resumeCourse;
            if (!resume)
                return;
            for (const ModelPtr &course : active)
                resume(course);
        });
    // Closed by another alert it behaves like "稍后下载": no download on the cellular
    // network the user did not agree to.
    if (alert)
        AlertViewHook::setClosesQuietlyWhenReplaced(alert);
    g_cellularPrompt = alert;
}

AlertView *cellularPrompt()
{
    return g_cellularPrompt.data();
}

} // namespace ReachabilityReaction
