/*
 * Drives the notification scheduler against a clock the fixture holds still, so due times are
 * exact and a test moves time by assigning now. Restarts are played by building another scheduler
 * over the same temporary home, which leaves the stored reminders as the only link between the
 * two. One test goes back to real time to exercise the timer, and a separate one checks the push
 * client's call record and its delayed alias answers.
 */
#include "common/TestSupport.h"

#include "platform/LocalNotificationScheduler.h"
#include "platform/PravixClient.h"

#include <gtest/gtest.h>

namespace {

struct Scheduler : ::testing::Test
{
    void SetUp() override
    {
        now = QDateTime(QDate(2026, 12, 12), QTime(9, 0));
        // The clock is static and reads this fixture's now, so a later assignment to now reaches
        // schedulers that already exist. TearDown must clear it, or the captured pointer would
        // outlive the fixture.
        LocalNotificationScheduler::setClock([this] { return now; });
    }
    void TearDown() override { LocalNotificationScheduler::setClock(nullptr); }

    LocalNotification reminder(int minutesFromNow, LocalNotification::Repeat repeat = LocalNotification::Repeat::None)
    {
        LocalNotification notification;
        notification.fireDate = now.addSecs(minutesFromNow * 60);
        notification.alertBody = QStringLiteral("该复习了");
        notification.userInfo = {{QStringLiteral("kLocalNotiTypeKey"), 4}};
        notification.repeatInterval = repeat;
        return notification;
    }

    TempHome home;
    QDateTime now;
};

} // namespace

TEST_F(Scheduler, FiresDueRemindersOnceAndRepeatsWeekly)
{
    LocalNotificationScheduler scheduler;
    QStringList fired;
    scheduler.setHandler([&](const LocalNotification &n) { fired << n.alertBody + n.userInfo.value("kLocalNotiTypeKey").toString(); });
    scheduler.scheduleLocalNotification(reminder(10));
    scheduler.scheduleLocalNotification(reminder(5, LocalNotification::Repeat::Week));
    scheduler.fireDueNotifications();
    // It is still 09:00 and the reminders are due at 09:05 and 09:10, so nothing may fire yet.
    EXPECT_TRUE(fired.isEmpty());

    now = now.addSecs(11 * 60);
    scheduler.fireDueNotifications();
    EXPECT_EQ(fired.size(), 2);
    ASSERT_EQ(scheduler.scheduledLocalNotifications().size(), 1);
    // The one-off is gone after firing. The weekly one moves on from its own date, not from the
    // moment it fired: due 12 December 09:05 and fired at 09:11, it comes next on 19 December at
    // 09:05.
    EXPECT_EQ(scheduler.scheduledLocalNotifications().first().fireDate, QDateTime(QDate(2026, 12, 19), QTime(9, 5)));
}

TEST_F(Scheduler, RemindersSurviveARestartAndCancelAllEmptiesThem)
{
    {
        // A first start's cancel finds nothing stored and leaves the disk alone.
        LocalNotificationScheduler first;
        first.cancelAllLocalNotifications();
        EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("localNotifications.plist"))));
    }
    {
        LocalNotificationScheduler scheduler;
        scheduler.scheduleLocalNotification(reminder(60));
        scheduler.scheduleLocalNotification(reminder(120));
    }
    LocalNotificationScheduler restarted;
    EXPECT_EQ(restarted.scheduledLocalNotifications().size(), 2);
    EXPECT_EQ(restarted.scheduledLocalNotifications().first().userInfo.value("kLocalNotiTypeKey").toInt(), 4);
    restarted.cancelAllLocalNotifications();
    // A third scheduler reads the store afresh, which shows that the cancel reached the disk and
    // not just the memory of the one that made it.
    LocalNotificationScheduler again;
    EXPECT_TRUE(again.scheduledLocalNotifications().isEmpty());
}

TEST_F(Scheduler, TheTimerFiresWhileTheAppRuns)
{
    // The fixture's clock stands still, so a reminder set by real time needs the real clock back.
    LocalNotificationScheduler::setClock(nullptr);
    LocalNotificationScheduler scheduler;
    bool fired = false;
    scheduler.setHandler([&](const LocalNotification &) { fired = true; });
    LocalNotification soon;
    soon.fireDate = QDateTime::currentDateTime().addMSecs(50);
    scheduler.scheduleLocalNotification(soon);
    EXPECT_TRUE(waitUntil([&] { return fired; }, 3000));
}

TEST(PravixClient, RecordsCallsInOrderAndAnswersAliasCallsLater)
{
    PravixClient client;
    client.setLogEnabled(true);
    client.setAutoAlert(false);
    client.startWithAppKey(QStringLiteral("key"), {});
    int answers = 0;
    // Starts as true so that the first answer has to change it for the check below to pass.
    bool lastFailed = true;
    client.addAlias(QStringLiteral("10001"), QStringLiteral("T01"), [&](bool failed) {
        ++answers;
        lastFailed = failed;
    });
    EXPECT_EQ(answers, 0) << "the answer comes on a later turn";
    ASSERT_TRUE(waitUntil([&] { return answers == 1; }));
    EXPECT_FALSE(lastFailed);
    EXPECT_EQ(client.aliases(), QStringList{"10001@T01"});

    client.failNextAliasCalls(1);
    client.removeAlias(QStringLiteral("10001"), QStringLiteral("T01"), [&](bool failed) {
        ++answers;
        lastFailed = failed;
    });
    ASSERT_TRUE(waitUntil([&] { return answers == 2; }));
    EXPECT_TRUE(lastFailed);
    // A failed removal leaves the alias in place, yet the call is still recorded below.
    EXPECT_EQ(client.aliases().size(), 1);
    EXPECT_EQ(client.callNames(),
              (QStringList{"setLogEnabled", "setAutoAlert", "startWithAppKey", "addAlias", "removeAlias"}));
}

TEST_F(Scheduler, AWallClockReminderKeepsItsLocalMinuteActionAndBadgeAcrossARestart)
{
    {
        LocalNotificationScheduler scheduler;
        LocalNotification wallClock = reminder(30);
        wallClock.followsWallClock = true;
        wallClock.alertAction = QStringLiteral("知道了");
        wallClock.applicationIconBadgeNumber = 1;
        scheduler.scheduleLocalNotification(wallClock);
    }
    LocalNotificationScheduler restarted;
    ASSERT_EQ(restarted.scheduledLocalNotifications().size(), 1);
    const LocalNotification read = restarted.scheduledLocalNotifications().first();
    EXPECT_TRUE(read.followsWallClock);
    // QDateTime equality compares instants, so the time spec needs its own check: the date alone
    // could match while being tied to a fixed offset.
    EXPECT_EQ(read.fireDate.timeSpec(), Qt::LocalTime) << "read as local time, whatever the zone then";
    EXPECT_EQ(read.fireDate, QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    EXPECT_EQ(read.alertAction, QStringLiteral("知道了"));
    EXPECT_EQ(read.applicationIconBadgeNumber, 1);
}
