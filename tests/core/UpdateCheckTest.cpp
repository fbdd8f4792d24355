/*
 * Drives CheckUpdateManager from the request through the alert to the link it opens. A test sets
 * the server's newestVersion record, starts a check and waits until checking() turns false, since
 * the answer arrives asynchronously. Links go into a list instead of a browser, and the server's
 * log tells a check that was sent from one that was skipped. Server state outlasts a single test,
 * so the fixture clears the log before each one and puts back a "nothing new" answer after it.
 */
#include "common/TestSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "core/config/AppEnvironment.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/update/CheckUpdateManager.h"
#include "platform/SettingsStore.h"
#include "platform/controllers/AlertView.h"
#include "toolkit/alert/AlertViewHook.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class UpdateCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Tests compare exact request counts, so requests logged by earlier tests have to go
        // first.
        testServer().clearReceived();
        resetServiceManagers();
        AlertViewHook::enableHook();
        // Records links instead of opening them. The lambda holds this fixture, and the next SetUp
        // puts its own in place.
        CheckUpdateManager::setLinkOpener([this](const QUrl &url) { opened.append(url); });
        manager = new CheckUpdateManager;
        // Tests rely on this environment for the 30 s check interval.
        manager->setEnvironment(AppEnvironment::Develop);
    }
    void TearDown() override
    {
        // Alerts left open by a test go while the manager that showed them still exists.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissQuietly(false);
        delete manager;
        testServer().state().newestVersion = QJsonObject{{"has_new_version", false}, {"need_update", false}};
    }

    // Sets what the server will answer; no request is sent until a test checks. forced fills
    // need_update, while has_new_version is true either way.
    void offer(bool forced, const QString &link = QStringLiteral("https://dl.example.com/app.plist"))
    {
        testServer().state().newestVersion = QJsonObject{
            {"id", 42},           {"new_version", "2.5"},   {"description", "x"},
            {"plist_url", link}, {"has_new_version", true}, {"need_update", forced}};
    }

    // Runs one automatic check to its end and returns what the callback received. The result is
    // null when the callback did not run, whether the check failed, was skipped or timed out, so
    // callers that need the record assert on it.
    CheckUpdateResInfo::Ptr checkNow()
    {
        CheckUpdateResInfo::Ptr answer;
        manager->checkUpdateIfNeed([&](const CheckUpdateResInfo::Ptr &result) { answer = result; });
        waitUntil([&] { return !manager->checking(); });
        return answer;
    }

    int requests() const
    {
        return testServer().receivedCount(QStringLiteral("version"), QStringLiteral("app/version/getNewest"));
    }

    // Declared first and therefore destroyed last, after TearDown() has deleted the manager.
    TempHome home;
    CheckUpdateManager *manager = nullptr;
    QList<QUrl> opened;
};

} // namespace

// Declines and then accepts the same offer: cancelling opens nothing, and the alert can be shown
// again from the answer already held, without a second check.
TEST_F(UpdateCheck, OffersANewVersionThatMayBeDeclined)
{
    offer(false);
    const auto answer = checkNow();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->hasNewVersion);
    EXPECT_EQ(answer->versionString, QStringLiteral("2.5"));
    EXPECT_TRUE(manager->latestCheckDate().isValid());

    manager->showNewVersionAlert();
    AlertView *alert = manager->newVersionAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("检测到新版本，是否更新？"));
    EXPECT_EQ(alert->message(),
              QStringLiteral("\n当前：v%1  最新：v2.5\n\nx").arg(CheckUpdateManager::currentVersion()));
    ASSERT_EQ(alert->numberOfButtons(), 2);
    EXPECT_EQ(alert->buttonTitleAtIndex(alert->cancelButtonIndex()), QStringLiteral("取消"));
    EXPECT_EQ(alert->buttonTitleAtIndex(alert->firstOtherButtonIndex()), QStringLiteral("更新"));

    alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
    EXPECT_TRUE(opened.isEmpty());
    manager->showNewVersionAlert();
    manager->newVersionAlert()->dismissWithClickedButtonIndex(manager->newVersionAlert()->firstOtherButtonIndex(), false);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://dl.example.com/app.plist"))});
}

// With need_update set, the alert has a single button, so index 0 is the update button. Being
// replaced by another alert must not count as pressing it.
TEST_F(UpdateCheck, AForcedUpdateHasOnlyUpdateAndIsNotRunByAnotherAlert)
{
    offer(true);
    checkNow();
    manager->showNewVersionAlert();
    AlertView *alert = manager->newVersionAlert();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->numberOfButtons(), 1);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), QStringLiteral("更新"));
    EXPECT_TRUE(AlertViewHook::closesQuietlyWhenReplaced(alert));

    auto *other = new AlertView(QStringLiteral("提示"), QStringLiteral("别的事"), QStringLiteral("确定"));
    other->show();
    EXPECT_TRUE(opened.isEmpty()) << "replacing the forced alert installs nothing";

    // The replaced alert has not used up the offer: it can be shown again, and a real click then
    // opens exactly one link.
    manager->showNewVersionAlert();
    manager->newVersionAlert()->dismissWithClickedButtonIndex(0, false);
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(UpdateCheck, OnlyWebLinksAreOpened)
{
    struct Case
    {
        QString link;
        qint64 environment;
        bool opens;
    };
    // In UserPro the https link opens and the plain http one does not; in Develop http to the
    // loopback address opens. Those two http cases differ in both host and environment, so the
    // table alone does not tell which of the two decides.
    const QList<Case> cases = {
        {"https://dl.example.com/a.plist", AppEnvironment::UserPro, true},
        {"http://dl.example.com/a.plist", AppEnvironment::UserPro, false},
        {"http://127.0.0.1:18084/version/a.plist", AppEnvironment::Develop, true},
        {"itms-services://?action=download-manifest&url=x", AppEnvironment::UserPro, false},
        {"file:///etc/passwd", AppEnvironment::Develop, false},
        {"", AppEnvironment::UserPro, false},
    };
    for (const Case &c : cases) {
        // opened gathers links over all cases; without clearing it, the first opened link would
        // make each later refusal look like an opening.
        opened.clear();
        manager->setEnvironment(c.environment);
        // Built by hand, so the link rule is tested without a server answer or an alert in
        // between.
        auto answer = CheckUpdateResInfo::create();
        answer->url = c.link;
        manager->downLoadNewVersion(answer);
        EXPECT_EQ(!opened.isEmpty(), c.opens) << c.link.toStdString();
    }
}

TEST_F(UpdateCheck, OneAutomaticCheckAtATimeAndTheLaunchSwitchWorks)
{
    manager->checkUpdateIfNeed(nullptr);
    // Comes while the first check is still pending and has to be dropped, which the count of one
    // request below proves.
    manager->checkUpdateIfNeed(nullptr);
    ASSERT_TRUE(waitUntil([&] { return !manager->checking(); }));
    EXPECT_EQ(requests(), 1);

    EXPECT_TRUE(manager->shouldCheckUpdateOnLaunch());
    manager->setShouldCheckUpdateOnLaunch(false);
    EXPECT_FALSE(manager->shouldCheckUpdateOnLaunch());
    // The setting is stored inverted: switching the launch check off writes true under this key.
    EXPECT_TRUE(SettingsStore::value(QStringLiteral("noCheckUpdateOnLaunch")).toBool());
    // With the switch off no check begins, so checking() is already false right after the call and
    // the count stays at 1.
    manager->checkUpdateIfNeed(nullptr);
    EXPECT_FALSE(manager->checking());
    EXPECT_EQ(requests(), 1);

    bool manual = false;
    // No failure callback is given, so a failed check would show as the wait below timing out.
    manager->checkUpdateManual([&](const CheckUpdateResInfo::Ptr &) { manual = true; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return manual; }));
    EXPECT_EQ(requests(), 2) << "the settings screen's check still runs";
}

// An answer that is no version record fails the manual check, so the busy box over the settings
// goes away with a message, rather than waiting for ever.
TEST_F(UpdateCheck, AnAnswerThatIsNoVersionFailsTheManualCheck)
{
    DevServer &server = testServer();
    // Answers with valid JSON of the wrong shape, an array instead of an object, so the failure
    // comes from reading the record and not from parsing.
    server.route(QStringLiteral("version"), "GET", QStringLiteral("app/version/getNewest"),
                 [](const DevRequest &) { return DevResponse::json(QJsonArray{1, 2}); }, false);
    bool succeeded = false;
    QString failure;
    manager->checkUpdateManual([&](const CheckUpdateResInfo::Ptr &) { succeeded = true; },
                               [&](RequestOperation *, const ErrorInfoPtr &error) { failure = error->message; });
    const bool answered = waitUntil([&] { return !manager->checking(); });
    // The usual answer is put back before the first ASSERT, because a failed ASSERT leaves the
    // test at once and later tests would meet the broken route.
    server.route(QStringLiteral("version"), "GET", QStringLiteral("app/version/getNewest"),
                 [&server](const DevRequest &) { return DevResponse::json(server.state().newestVersion); }, false);
    ASSERT_TRUE(answered);
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(failure.isEmpty());
}

TEST_F(UpdateCheck, IntervalAndIgnoreBookkeeping)
{
    EXPECT_TRUE(manager->shouldCheckUpdate());
    manager->setLatestCheckDate(QDateTime::currentDateTime());
    EXPECT_FALSE(manager->shouldCheckUpdate());
    // 31 s is just past the 30 s interval, while the date set before it was about 0 s old and
    // still inside.
    manager->setLatestCheckDate(QDateTime::currentDateTime().addSecs(-31));
    EXPECT_TRUE(manager->shouldCheckUpdate()) << "30 s in development";
    manager->ignoreCheckUpdate();
    // The previous expectation was true, so this refusal comes from ignoreCheckUpdate() and not
    // from the interval set above.
    EXPECT_FALSE(manager->shouldCheckUpdate());
}
