/*
 * Drives the app delegate through activation, background, login, logout, network changes and
 * notifications, and checks what reaches the test server, the push client, the alerts and the
 * hooks. The fixture swaps the statistics clock for a settable time and shortens the alias delay.
 * Clock, hooks and server answers are shared by the whole process, so TearDown puts them back
 * before the base class finishes. Most effects arrive asynchronously, so the tests wait for a
 * condition before they compare values.
 */
#include "app/AppTestSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "app/AppLifecycle.h"
#include "core/hooks/CourseHooks.h"
#include "core/hooks/ScreenHooks.h"
#include "core/network/ReachabilityReaction.h"
#include "core/offline/OffLineNavBar.h"
#include "core/offline/OffLineNavController.h"
#include "core/push/PushAlias.h"
#include "core/routing/NotificationRouter.h"
#include "core/update/CheckUpdateManager.h"
#include "platform/LocalNotificationScheduler.h"
#include "platform/NotificationCenter.h"
#include "platform/ReachabilityMonitor.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarController.h"
#include "report/data/OnlineTimeClock.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

class Lifecycle : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // With 10 here instead of the 1000 that TearDown sets, tests that wait for an alias call
        // finish sooner.
        PushAlias::setBindDelay(10);
        PushAlias::resetAttempts();
        // An opener that does nothing keeps the update check from launching a browser during a
        // run.
        CheckUpdateManager::setLinkOpener([](const QUrl &) {});
        now = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
        // The lambda reads the member at each call, so a test moves time by assigning to it. It
        // captures this, which is why TearDown must remove the clock before the fixture is
        // destroyed.
        LoginStatisticsManager::setClock([this] { return now; });
        // Tests read the first entry of a user's list, so entries left by an earlier test have to
        // go.
        server().state().onlineTime.clear();
        // Starting on Wi-Fi makes a later switch to cellular or to no network a real change of
        // status.
        ReachabilityMonitor::sharedMonitor()->setStatus(ReachabilityMonitor::Status::ReachableViaWiFi);
    }
    void TearDown() override
    {
        // Test bodies install hooks that capture their locals by reference. Those locals are
        // already gone here, so the hooks are dropped before the base TearDown can cause a call
        // into them.
        CourseHooks::shared() = {};
        ScreenHooks::shared() = {};
        LoginStatisticsManager::setClock(nullptr);
        PushAlias::setBindDelay(1000);
        // One test makes the server announce a newer version; without this answer the next test
        // would meet an update alert.
        server().state().newestVersion = QJsonObject{{"has_new_version", false}, {"need_update", false}};
        AppTest::TearDown();
    }

    int versionChecks() const
    {
        return testServer().receivedCount(QStringLiteral("version"), QStringLiteral("app/version/getNewest"));
    }

    QStringList aliasCalls() const
    {
        // Keeps the calls whose name ends in "Alias", in recorded order, each as name, colon and
        // alias, for example "addAlias:10001".
        QStringList calls;
        for (const PravixClient::Call &call : PravixClient::shared()->calls()) {
            if (call.name.endsWith(QLatin1String("Alias")))
                calls << call.name + QLatin1Char(':') + call.arguments.value("alias").toString();
        }
        return calls;
    }

    QDateTime now;
};

} // namespace

TEST_F(Lifecycle, BackgroundAndForegroundBookTheTimeSendItAndCheckForUpdates)
{
    AppDelegate *app = adopt();
    AppLifecycle lifecycle(app);
    // An empty quit action keeps the lifecycle from ending the test process.
    lifecycle.setQuit([] {});
    // The server may have counted checks already, so the test looks for growth over this number
    // and not for a fixed count.
    const int checksAtLaunch = versionChecks();
    lifecycle.launch();
    ASSERT_TRUE(waitUntil([&] { return versionChecks() > checksAtLaunch; })) << "the first activation checks, once the window shows";
    // The first check has to be over before the test goes on, or its request could be mistaken for
    // the one made on return to the foreground.
    ASSERT_TRUE(waitUntil([] { return !CheckUpdateManager::shareManager()->checking(); }));
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    const qint64 userId = UserModel::currentUser()->userId.toLongLong();
    EXPECT_GT(app->timing(), 0) << "a login starts the clock";

    // Time moves from 10:00 to 10:10 on the same day, so the whole 600 seconds belong under the
    // key "2026-12-12".
    now = now.addSecs(600);
    lifecycle.applicationStateChanged(Qt::ApplicationInactive);
    lifecycle.minimizedChanged(true);
    EXPECT_EQ(app->timing(), 0);
    EXPECT_NEAR(LoginStatisticsManager::shareManager()->statistics.value("2026-12-12").toDouble(), 600, 0.01)
        << "booked once although both resignation and background end the period";

    // The return comes at 10:10 on the 13th. The server must still get 600 seconds, not 87000: the
    // day spent in the background does not count as online time.
    now = now.addDays(1);
    const int checksBefore = versionChecks();
    lifecycle.minimizedChanged(false);
    lifecycle.applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(waitUntil([&] { return !server().state().onlineTime.value(userId).isEmpty(); }));
    EXPECT_EQ(server().state().onlineTime.value(userId).first().toObject().value("online_time").toInteger(), 600);
    EXPECT_GT(app->timing(), 0) << "a new period runs";
    ASSERT_TRUE(waitUntil([&] { return versionChecks() > checksBefore; })) << "every return to the foreground checks";
}

TEST_F(Lifecycle, ANewVersionFoundAtActivationIsOffered)
{
    server().state().newestVersion = QJsonObject{{"id", 1},
                                                 {"new_version", "9.9"},
                                                 {"description", "修复了若干问题"},
                                                 {"plist_url", "https://dl.example.com/a.plist"},
                                                 {"has_new_version", true},
                                                 {"need_update", false}};
    AppDelegate *app = launch();
    app->applicationDidBecomeActive();
    // The alert appears only after the server has answered, so the pointer is tested before its
    // title is read.
    ASSERT_TRUE(waitUntil([] { return shownAlert() && shownAlert()->title() == QStringLiteral("检测到新版本，是否更新？"); }));
    EXPECT_TRUE(shownAlert()->message().contains(QStringLiteral("最新：v9.9")));
    app->applicationDidBecomeActive();
    // Read straight after the call, without waiting: a check started by the second activation
    // would still be out for its answer.
    EXPECT_FALSE(CheckUpdateManager::shareManager()->checking()) << "only the first activation of the process";
}

TEST_F(Lifecycle, LoginBindsTheAliasAndLogoutRemovesIt)
{
    launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    // Binding follows the login after the delay, hence the wait; the alias is the id of the user
    // logged in.
    ASSERT_TRUE(waitUntil([&] { return aliasCalls().contains(QStringLiteral("addAlias:10001")); }));
    EXPECT_FALSE(aliasCalls().contains(QStringLiteral("removeAlias:10001")));

    UserModel::currentUser()->logoutOnSucc(nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return aliasCalls().contains(QStringLiteral("removeAlias:10001")); }));
    EXPECT_FALSE(PravixClient::shared()->aliases().contains(QStringLiteral("10001@T01")));
    // Waiting for the list of logged-out users to empty keeps logout work from running on into
    // TearDown.
    ASSERT_TRUE(waitUntil([] { return UsersManager::usersManager()->usersLogouted.isEmpty(); }));
}

TEST_F(Lifecycle, LeavingWiFiDuringADownloadPausesAndAsksThroughTheCourseHooks)
{
    QStringList calls;
    CourseHooks &courses = CourseHooks::shared();
    // The hooks pretend that a download is running and note their calls in one list, so the
    // comparisons below check order as well as number.
    courses.isDownloading = [] { return true; };
    courses.pauseAllCourse = [&] {
        calls << QStringLiteral("pause");
        return true;
    };
    courses.resumeAllCourse = [&] { calls << QStringLiteral("resumeAll"); };
    courses.wifiAutoDownload = [] { return true; };
    AppDelegate *app = launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    // Sets the stored state to reachable Wi-Fi, so that the next status counts as leaving it.
    AppConfig::sharedConfig()->setIsWifi(true);
    AppConfig::sharedConfig()->setIsReachAble(true);
    ReachabilityMonitor::sharedMonitor()->setStatus(ReachabilityMonitor::Status::ReachableViaWWAN);
    // No wait is needed, as the reaction runs inside setStatus.
    EXPECT_EQ(calls, QStringList{"pause"});
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert(), ReachabilityReaction::cellularPrompt());

    ReachabilityMonitor::sharedMonitor()->setStatus(ReachabilityMonitor::Status::ReachableViaWiFi);
    EXPECT_EQ(calls, (QStringList{"pause", "resumeAll"})) << "back on Wi-Fi with automatic download";
    Q_UNUSED(app);
}

TEST_F(Lifecycle, TheHomeTabShowsTheOfflineTipWhileTheNetworkIsDown)
{
    AppDelegate *app = launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    // On an empty list value(0) gives null, which the cast passes on to the assertion below.
    auto *home = qobject_cast<OffLineNavController *>(app->centerTabVC()->viewControllers().value(0));
    ASSERT_TRUE(home);
    ReachabilityMonitor::sharedMonitor()->setStatus(ReachabilityMonitor::Status::NotReachable);
    settle();
    EXPECT_TRUE(home->offlineNavBar()->isTipVisible());
    ReachabilityMonitor::sharedMonitor()->setStatus(ReachabilityMonitor::Status::ReachableViaWiFi);
    EXPECT_FALSE(home->offlineNavBar()->isTipVisible());
}

TEST_F(Lifecycle, PushesAndRemindersReachTheirScreensOnlyWhenTapped)
{
    QList<int> opened;
    ScreenHooks::shared().courseList = [&](int type) {
        opened.append(type);
        return new ViewController;
    };
    AppDelegate *app = launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    app->applicationDidBecomeActive();
    app->didReceiveRemoteNotification({{"module", "coursetraining"}});
    EXPECT_TRUE(opened.isEmpty()) << "in front nothing is shown";
    // The same payload is sent twice and only the app's state differs: in front it opens nothing,
    // after resigning it opens the course list with type 0.
    app->applicationWillResignActive();
    app->didReceiveRemoteNotification({{"module", "coursetraining"}});
    EXPECT_EQ(opened, QList<int>{0});

    int notices = 0;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, NotificationRouter::QZNotiReceiveLocalNotify,
                                                 [&](const Notification &) { ++notices; });
    LocalNotification reminder;
    // A fire date one second in the past makes the reminder due at once, so no timer has to run
    // out.
    reminder.fireDate = QDateTime::currentDateTime().addSecs(-1);
    reminder.userInfo = {{NotificationRouter::kLocalNotiTypeKey, 3}};
    LocalNotificationScheduler::shared()->scheduleLocalNotification(reminder);
    LocalNotificationScheduler::shared()->fireDueNotifications();
    EXPECT_EQ(notices, 1) << "a fired reminder reaches the router";
}
