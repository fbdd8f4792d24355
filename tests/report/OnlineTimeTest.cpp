/*
 * Checks how online seconds are recorded per calendar day and uploaded, with a clock the tests set
 * by hand. period() moves that clock between the start and end of a session, which puts seconds
 * into the shared manager's table; upload() sends the table, and the tests compare what the server
 * received with what stayed behind. Manager and clock are shared state, so the fixture resets both
 * around each test. The last test instead walks the documents folder and checks file modes.
 */
#include "common/SessionFixture.h"

#include "DevServer.h"
#include "DevState.h"
#include "core/log/LogUtil.h"
#include "core/net/AnswerCache.h"
#include "core/session/UserStateObserver.h"
#include "platform/AppPaths.h"
#include "platform/SettingsStore.h"
#include "report/data/LoginStatisticsManager.h"
#include "report/data/OnlineTimeClock.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

class OnlineTime : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        LoginStatisticsManager::dropShared();
        OnlineTimeClock::setTiming(0);
        // The manager reads the time through the fixture's now, so a test moves time by assigning
        // that field.
        LoginStatisticsManager::setClock([this] { return now; });
        server().state().onlineTime.clear();
    }
    void TearDown() override
    {
        // The installed clock captures this fixture, so it is taken out before the fixture goes
        // away.
        LoginStatisticsManager::setClock(nullptr);
        LoginStatisticsManager::dropShared();
        SessionTest::TearDown();
    }

    // Both calls read the same field, so now is set before each of them. Afterwards now stays at
    // the end of the period.
    void period(const QDateTime &from, const QDateTime &to)
    {
        now = from;
        OnlineTimeClock::startTime();
        now = to;
        OnlineTimeClock::endTime();
    }

    // Starts an upload and waits until it has finished.
    bool upload()
    {
        auto manager = LoginStatisticsManager::shareManager();
        bool done = false;
        manager->uploadStatistics([&](RequestOperation *, const ResponseObject &) { done = true; },
                                  [&](RequestOperation *, const ErrorInfoPtr &) { done = true; });
        // With an empty table, or after a successful upload on the same day, no request is started
        // and waiting would be in vain. A true result means that an answer came, whether success
        // or error.
        if (!manager->isUploading())
            return false;
        return waitUntil([&] { return done; });
    }

    QJsonArray received(qint64 userId) { return server().state().onlineTime.value(userId); }

    QDateTime now = QDateTime(QDate(2026, 12, 11), QTime(23, 50));
};

} // namespace

TEST_F(OnlineTime, PeriodsCountOnTheDayTheyEndAndKeepOnlyTheLatestFraction)
{
    loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    // Half an hour across midnight: 30 * 60 = 1800 seconds, booked in full on the 12th.
    period(QDateTime(QDate(2026, 12, 11), QTime(23, 50)), QDateTime(QDate(2026, 12, 12), QTime(0, 20)));
    auto manager = LoginStatisticsManager::shareManager();
    EXPECT_FALSE(manager->statistics.contains("2026-12-11"));
    EXPECT_DOUBLE_EQ(manager->statistics.value("2026-12-12").toDouble(), 1800);

    // The stored 100.7 loses its fraction before the new 10.6 seconds are added: 100 + 10.6 =
    // 110.6, not 111.3.
    manager->statistics.insert(QStringLiteral("2026-12-12"), 100.7);
    const QDateTime start(QDate(2026, 12, 12), QTime(8, 0));
    period(start, start.addMSecs(10600));
    EXPECT_NEAR(manager->statistics.value("2026-12-12").toDouble(), 110.6, 1e-3);

    // The clock turned back: nothing is recorded and the period ends.
    period(start, start.addSecs(-5));
    EXPECT_NEAR(manager->statistics.value("2026-12-12").toDouble(), 110.6, 1e-3);
    EXPECT_EQ(OnlineTimeClock::timing(), 0);

    // Dropping the manager makes the next shareManager() load the table again, so the value has to
    // have been written by then.
    LoginStatisticsManager::dropShared();
    EXPECT_NEAR(LoginStatisticsManager::shareManager()->statistics.value("2026-12-12").toDouble(), 110.6, 1e-3)
        << "the table is kept in the user's folder";
}

TEST_F(OnlineTime, UploadsAtMostOnceADayAndKeepsEverythingOnFailure)
{
    const UserModel::Ptr user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    auto manager = LoginStatisticsManager::shareManager();
    EXPECT_FALSE(upload()) << "an empty table sends nothing";
    EXPECT_FALSE(manager->lastSendDate.isValid());

    manager->statistics = {{QStringLiteral("2026-12-10"), 300.9}, {QStringLiteral("2026-12-11"), 60.0}};
    // The 500 answer ends upload() through the error callback, so it still returns true; the table
    // must come through unchanged.
    answerAccount("POST", QStringLiteral("statistics/loginStatistics/add"), 500,
                  QJsonObject{{QStringLiteral("message"), QStringLiteral("稍后再试")}});
    ASSERT_TRUE(upload());
    EXPECT_EQ(manager->statistics.size(), 2) << "a failed upload keeps every day";
    restoreAccountRoutes();

    ASSERT_TRUE(upload());
    const QJsonArray sent = received(user->userId.toLongLong());
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0).toObject().value("statistics_date").toString(), QStringLiteral("2026-12-10"));
    EXPECT_EQ(sent.at(0).toObject().value("online_time").toInteger(), 300);
    EXPECT_TRUE(manager->statistics.isEmpty());
    EXPECT_EQ(manager->lastSendDate, now);

    // The table is no longer empty, so the refusal that follows comes from the date of the last
    // successful upload.
    manager->statistics.insert(QStringLiteral("2026-12-11"), 90.0);
    EXPECT_FALSE(upload()) << "one successful upload per calendar day";
    now = now.addDays(1);
    ASSERT_TRUE(upload());
    // Two rows from the first successful upload plus the one for the 11th.
    EXPECT_EQ(received(user->userId.toLongLong()).size(), 3);
}

TEST_F(OnlineTime, TimeRecordedDuringAnUploadStaysAndUploadsNeverOverlap)
{
    loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    auto manager = LoginStatisticsManager::shareManager();
    manager->statistics = {{QStringLiteral("2026-12-11"), 100.0}};
    bool done = false;
    manager->uploadStatistics([&](RequestOperation *, const ResponseObject &) { done = true; }, nullptr);
    ASSERT_TRUE(manager->isUploading());
    // This call comes while the first upload is in flight and must not start a second request.
    manager->uploadStatistics(nullptr, nullptr);
    // Falls on the day being sent. Success must take away the 100 that went up and not the whole
    // day, which leaves 40.
    manager->addOnlineSeconds(40, now);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(server().receivedCount(QStringLiteral("account"), QStringLiteral("statistics/loginStatistics/add")), 1);
    EXPECT_DOUBLE_EQ(manager->statistics.value("2026-12-11").toDouble(), 40);
}

TEST_F(OnlineTime, EachUserKeepsTheirOwnTable)
{
    const UserModel::Ptr li = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    period(now, now.addSecs(120));
    logout(li);
    EXPECT_FALSE(LoginStatisticsManager::shareManager()->statistics.contains("2026-12-11")) << "dropped at logout";

    loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    EXPECT_TRUE(LoginStatisticsManager::shareManager()->statistics.isEmpty());
    logout(UserModel::currentUser());

    // The manager was dropped at logout, so the 120 seconds have to come from li's own file.
    loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    EXPECT_DOUBLE_EQ(LoginStatisticsManager::shareManager()->statistics.value("2026-12-11").toDouble(), 120);
}

// Everything written under the documents folder is the owner's alone: the user's folder with
// its online-time table, the users' archive, the settings, the answer cache and the log.
TEST_F(OnlineTime, EveryFileAndFolderWrittenIsOwnerOnly)
{
    LogUtil::setup();
    const UserModel::Ptr li = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    period(now, now.addSecs(120));
    ASSERT_TRUE(LoginStatisticsManager::shareManager()->writeToFile());
    SettingsStore::setValue(QStringLiteral("owner.only"), 1);
    SettingsStore::sync();
    AnswerCache::store(QUrl(QStringLiteral("http://127.0.0.1/a?page=1")), "[]");
    LogUtil::error(QStringLiteral("file modes"));
    LogUtil::flush();
    logout(li);
    LogUtil::teardown();

    const QString userFolder = li->userRootDir();
    ASSERT_TRUE(QFileInfo::exists(QDir(userFolder).filePath(LoginStatisticsManager::kFileName)));
    QStringList seen;
    // Hidden and system entries are included, so a dot file with wider rights is found too.
    QDirIterator walk(AppPaths::documentsDir(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        seen.append(QDir(AppPaths::documentsDir()).relativeFilePath(path));
        EXPECT_FALSE(reachesBeyondOwner(path)) << path.toStdString();
    }
    // The walk yields what lies below the folder but not the folder itself.
    EXPECT_FALSE(reachesBeyondOwner(AppPaths::documentsDir()));
    // A walk that found nothing would pass the loop above; these names show that settings, cache
    // and log were reached.
    for (const char *expected : {"settings.ini", "AnswerCache", "log"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(expected))) << expected;
}
