/*
 * Checks what the app does when the kind of network connection changes. Each test sets the old
 * state with flags(), passes a new status to ReachabilityReaction::react() and looks at the flags,
 * the calls to the course hooks, the error message and the prompt. The reaction depends on the
 * state before the report as well as on the report itself, so the old flags have to be set again
 * between two reports in one test.
 */
#include "common/TestSupport.h"

#include "core/config/AppConfig.h"
#include "core/hooks/CourseHooks.h"
#include "core/network/ReachabilityReaction.h"
#include "core/session/UserModel.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "toolkit/alert/AlertViewHook.h"

#include <gtest/gtest.h>

using Status = ReachabilityMonitor::Status;

namespace {

class Reachability : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AlertViewHook::enableHook();
        AppConfig::reset();
        UserModel::setCurrentUser(UserModel::create());
        CourseHooks &courses = CourseHooks::shared();
        // Assigning an empty set first removes hooks from earlier tests. The lambdas below record
        // into the fixture or read its members, so TearDown has to clear them as well.
        courses = {};
        courses.isDownloading = [this] { return downloading; };
        courses.pauseAllCourse = [this] {
            calls << "pauseAll";
            return true;
        };
        courses.resumeAllCourse = [this] { calls << "resumeAll"; };
        courses.wifiAutoDownload = [this] { return autoDownload; };
        courses.activelyDownloadingCourses = [this] { return active; };
        courses.resumeCourse = [this](const ModelPtr &course) { resumed.append(course); };
        VXProgressHUD::resetRecord();
    }
    void TearDown() override
    {
        // A prompt still open would otherwise be carried into the next test.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissQuietly(false);
        CourseHooks::shared() = {};
        UserModel::setCurrentUser(nullptr);
        AppConfig::reset();
    }

    void flags(bool wifi, bool reachable)
    {
        AppConfig::sharedConfig()->setIsWifi(wifi);
        AppConfig::sharedConfig()->setIsReachAble(reachable);
    }

    TempHome home;
    QStringList calls;
    bool downloading = true;
    bool autoDownload = false;
    // There is one active course, and the tests compare the list of resumed courses with this one.
    ModelList active{std::make_shared<BaseModel>()};
    ModelList resumed;
};

} // namespace

TEST_F(Reachability, FlagsFollowEveryReportButUnknown)
{
    struct Case
    {
        Status status;
        bool wifiBefore;
        bool reachableBefore;
        bool wifiAfter;
        bool reachableAfter;
    };
    // The Unknown row starts from Wi-Fi without reachability, a pair no other status produces, so
    // getting it back proves that neither flag was written.
    const Case cases[] = {
        {Status::NotReachable, true, true, false, false},      {Status::ReachableViaWiFi, false, false, true, true},
        {Status::ReachableViaWWAN, true, true, false, true},   {Status::ReachableViaWWAN, false, false, false, true},
        {Status::Unknown, true, false, true, false},
    };
    // With no download running, the rows are about the flags alone.
    downloading = false;
    for (const Case &c : cases) {
        flags(c.wifiBefore, c.reachableBefore);
        ReachabilityReaction::react(c.status);
        EXPECT_EQ(AppConfig::sharedConfig()->isWifi(), c.wifiAfter) << int(c.status);
        EXPECT_EQ(AppConfig::sharedConfig()->isReachAble(), c.reachableAfter) << int(c.status);
    }
}

TEST_F(Reachability, LosingTheNetworkPausesSaysSoAndTellsThePlayers)
{
    int notices = 0;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, ReachabilityReaction::QZNotiNetworkNotReachable,
                                                 [&](const Notification &) { ++notices; });
    flags(true, true);
    ReachabilityReaction::react(Status::NotReachable);
    EXPECT_EQ(calls, QStringList{"pauseAll"});
    // The user sees the error at the same time as the downloads are paused and the notification
    // goes out.
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("请求失败，请检查网络后重试"));
    EXPECT_EQ(notices, 1);

    calls.clear();
    ReachabilityReaction::react(Status::ReachableViaWiFi);
    EXPECT_TRUE(calls.isEmpty()) << "automatic download on Wi-Fi is off";
    // The report before this one set both flags, so they are cleared to make the next Wi-Fi report
    // a real change again.
    flags(false, false);
    autoDownload = true;
    ReachabilityReaction::react(Status::ReachableViaWiFi);
    EXPECT_EQ(calls, QStringList{"resumeAll"});
}

TEST_F(Reachability, LeavingWiFiMidDownloadPausesAndAsks)
{
    flags(true, true);
    ReachabilityReaction::react(Status::ReachableViaWWAN);
    EXPECT_EQ(calls, QStringList{"pauseAll"});
    AlertView *prompt = ReachabilityReaction::cellularPrompt();
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->title().isEmpty());
    // The cancel button is the one that goes on downloading, and the other button postpones. Code
    // that takes cancel to mean stop would get it backwards.
    EXPECT_EQ(prompt->buttonTitleAtIndex(prompt->cancelButtonIndex()), QStringLiteral("继续下载"));
    EXPECT_EQ(prompt->buttonTitleAtIndex(prompt->firstOtherButtonIndex()), QStringLiteral("稍后下载"));
    EXPECT_TRUE(AlertViewHook::closesQuietlyWhenReplaced(prompt));

    prompt->dismissWithClickedButtonIndex(prompt->cancelButtonIndex(), false);
    EXPECT_EQ(resumed, active) << "exactly the courses that were downloading resume";

    resumed.clear();
    // The first cellular report cleared the Wi-Fi flag. Unless it is set again, the second report
    // would not count as leaving Wi-Fi.
    flags(true, true);
    ReachabilityReaction::react(Status::ReachableViaWWAN);
    ReachabilityReaction::cellularPrompt()->dismissWithClickedButtonIndex(
        ReachabilityReaction::cellularPrompt()->firstOtherButtonIndex(), false);
    EXPECT_TRUE(resumed.isEmpty()) << "稍后下载 leaves them paused";
}
