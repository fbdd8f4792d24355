/*
 * Logs in against a local DevServer and checks what that leaves in the current UserModel,
 * UsersManager, the request headers, the observers, the user's files and the answer cache. The
 * fixture's login() returns an outcome holding an error or a profile and answer, while loggedIn()
 * returns the user. To break a service, a test replaces a route with answerAccount() and undoes it
 * with restoreAccountRoutes(). The current user, the lists and the server's state carry over from
 * one login to the next, so tests with several logins reset what would blur the result.
 */
#include "common/SessionFixture.h"

#include "DevServer.h"
#include "DevState.h"

#include "core/config/AppConfig.h"
#include "core/config/AppEnvironment.h"
#include "core/net/AnswerCache.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/QZHttpManager.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UsersManager.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QUrlQuery>

// A login takes two requests: the first answers with a ticket, and the second fetches the profile
// with it. The outcome carries both answers.
TEST_F(SessionTest, LoginCarriesTheSessionIntoTheServicesAndTellsObserversOnce)
{
    // Registered before the login, because an observer hears just of the changes that follow.
    RecordingObserver observer;
    UserStateObserver::shareObserver()->registObserver(&observer);

    const auto outcome = login(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_FALSE(outcome->error);
    ASSERT_TRUE(outcome->profile && outcome->answer);
    EXPECT_EQ(outcome->profile->person_name, QStringLiteral("李雷"));
    const QString ticket = outcome->answer->ticket;
    // Asks the server which user the ticket belongs to, so the ticket is checked at its source and
    // not against the app's own copy.
    EXPECT_EQ(server().state().userForTicket(ticket), 10001);

    const UserModel::Ptr user = UserModel::currentUser();
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->isLogined());
    EXPECT_TRUE(user->isCurrentUser);
    EXPECT_EQ(user->ticket(), ticket);
    // The ids are variants, so they are converted before comparing and the stored number type does
    // not matter.
    EXPECT_EQ(user->tenantID().toLongLong(), 1001);
    EXPECT_EQ(user->userId.toLongLong(), 10001);
    EXPECT_EQ(user->staff_id.toLongLong(), 15001);
    // Compares pointers: the user keeps the very profile object that the caller was given.
    EXPECT_EQ(user->userDetail, outcome->profile);
    EXPECT_EQ(UsersManager::usersManager()->recentlyLoginedUser(), user);

    // One entry, although the login is made of two answers. State 0 stands for a login; the logout
    // tests see 1.
    ASSERT_EQ(observer.seen.size(), 1);
    const RecordingObserver::Seen &seen = observer.seen.first();
    EXPECT_EQ(seen.state, 0);
    EXPECT_EQ(seen.user, user);
    EXPECT_EQ(seen.current, user) << "the login screen logs in on the current record";
    EXPECT_EQ(seen.ticket, ticket);
    EXPECT_TRUE(seen.headsItsList) << "the user heads the logged-in list before observers hear of it";

    // The session has to reach the headers of each service listed by sessionHeaders(), or requests
    // to that service would go out without a ticket.
    for (const QVariantMap &headers : sessionHeaders()) {
        EXPECT_EQ(headers.value(QStringLiteral("ticket")).toString(), ticket);
        EXPECT_EQ(headers.value(QStringLiteral("tenantId")).toString(), QStringLiteral("1001"));
        EXPECT_EQ(headers.value(QStringLiteral("tenant_code")).toString(), QStringLiteral("T01"));
        EXPECT_TRUE(headers.value(QStringLiteral("is_saas")).toBool()) << "a multi-tenant build";
    }
    // The version service is outside the session and must not be sent the ticket.
    EXPECT_FALSE(AppEnvironment::httpVersion()->httpHeaderInfo().contains(QStringLiteral("ticket")));

    // The profile went out with the new ticket, and the captions beside it.
    EXPECT_EQ(receivedHeader(QStringLiteral("account/getLoginInfo"), "ticket"), ticket.toUtf8());
    // The login does not wait for the captions, so they may arrive after it has completed.
    EXPECT_TRUE(waitUntil([&] { return user->post_name_tab == QStringLiteral("岗位名称"); }));
    // Checked without a second wait, so both captions have to be set in the same turn.
    EXPECT_EQ(user->position_name_tab, QStringLiteral("职务"));
    // One request asks for both captions. The query is fully decoded because the comma may travel
    // percent-encoded.
    const DevServer::Received *captions = server().lastReceived(QStringLiteral("account"), QStringLiteral("customizeddisplay/get"));
    ASSERT_TRUE(captions);
    EXPECT_EQ(QUrlQuery(captions->query).queryItemValue(QStringLiteral("keys"), QUrl::FullyDecoded),
              QStringLiteral("post,position"));

    // The user's folder, owner-only, with the package folders but not the resume folder.
    const QString root = m_home.file(QStringLiteral("T01_li"));
    // The folder name joins tenant code and user name with an underscore: T01 and li give T01_li.
    EXPECT_EQ(user->userRootDir(), root);
    EXPECT_TRUE(QFileInfo(root).isDir());
    EXPECT_FALSE(reachesBeyondOwner(root));
    EXPECT_TRUE(QFileInfo(user->userZipDir()).isDir());
    EXPECT_TRUE(QFileInfo(user->userUnzipDir()).isDir());
    EXPECT_FALSE(QFileInfo::exists(user->userResumeDir()));
}

// Runs three refused logins in a row with one observer, then a forced one, so anything a refusal
// left behind would show in the checks after the loop.
TEST_F(SessionTest, RefusedLoginsChangeNothingButWhatWasTyped)
{
    struct Case
    {
        const char *tenant;
        const char *name;
        const char *password;
        int errorCode;
    };
    // A wrong password and the tenant T09 both answer 10001. The third case has the right password
    // but answers 10000, the one refusal here that a forced login gets past.
    const Case cases[] = {
        {"T01", "li", "wrong", 10001},
        {"T09", "li", "123456", 10001},
        {"T01", "han", "123456", 10000},
    };
    RecordingObserver observer;
    UserStateObserver::shareObserver()->registObserver(&observer);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = login(QString::fromUtf8(c.tenant), QString::fromUtf8(c.name), QString::fromUtf8(c.password));
        ASSERT_TRUE(outcome->error);
        // httpCode is the status of the reply, while errorCode is the service's own code from its
        // answer; 400 is shared by the three cases.
        EXPECT_EQ(outcome->error->httpCode, 400);
        EXPECT_EQ(outcome->error->errorCode.toInt(), c.errorCode);
        EXPECT_FALSE(outcome->error->message.isEmpty());
        const UserModel::Ptr user = UserModel::currentUser();
        EXPECT_FALSE(user->isLogined());
        // The tenant id must be an invalid variant, not a zero, because a refused login never
        // learned one.
        EXPECT_FALSE(user->tenantID().isValid());
        // The typed name stays on the current record, as the test's name promises.
        EXPECT_EQ(user->username, QString::fromUtf8(c.name));
        // The folder belongs to a completed login; a refused name must not leave an empty one
        // behind.
        EXPECT_FALSE(QFileInfo::exists(user->userRootDir()));
        for (const QVariantMap &headers : sessionHeaders())
            EXPECT_FALSE(headers.contains(QStringLiteral("ticket")));
    }
    EXPECT_TRUE(observer.seen.isEmpty());
    EXPECT_TRUE(UsersManager::usersManager()->usersLogined.isEmpty());

    // Confirming the prompt after 10000 forces the login.
    const auto forced = login(QStringLiteral("T01"), QStringLiteral("han"), QStringLiteral("123456"), true);
    ASSERT_FALSE(forced->error);
    EXPECT_EQ(forced->profile->person_name, QStringLiteral("韩梅梅"));
    // Counts the entries with state 0. The total is 1 after four attempts, so the refusals told
    // the observer nothing.
    EXPECT_EQ(observer.count(0), 1);
}

// Here the login gets part of the way: the ticket request or the profile request comes back
// unusable. The user must end up as logged out as after a plain refusal.
TEST_F(SessionTest, ALoginThatBreaksOffLeavesNoSessionBehind)
{
    struct Case
    {
        const char *what;
        QByteArray method;
        QString path;
        int status;
        QJsonValue body;
        int httpCode;
        QString message;
    };
    const QString profile = QStringLiteral("account/getLoginInfo");
    // The first case passes on the message from the service's answer. The other two arrive with
    // status 200 but cannot be used, so the error keeps httpCode 200 and shows the app's general
    // message.
    const Case cases[] = {
        {"profile refused", "GET", profile, 500, QJsonObject{{"message", "服务器内部错误"}}, 500, QStringLiteral("服务器内部错误")},
        {"profile not a record", "GET", profile, 200, QJsonArray{1, 2}, 200, QStringLiteral("服务不可用，请稍后再试")},
        {"answer without a ticket", "POST", QStringLiteral("certification/center/login"), 200,
         QJsonObject{{"tenantId", 1001}}, 200, QStringLiteral("服务不可用，请稍后再试")},
    };
    RecordingObserver observer;
    UserStateObserver::shareObserver()->registObserver(&observer);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces one route with a canned answer; the remaining account routes go on working, so
        // the login fails at the chosen step.
        answerAccount(c.method, c.path, c.status, c.body);
        const auto outcome = login(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
        ASSERT_TRUE(outcome->error);
        EXPECT_EQ(outcome->error->httpCode, c.httpCode);
        EXPECT_EQ(outcome->error->message, c.message);

        const UserModel::Ptr user = UserModel::currentUser();
        ASSERT_TRUE(user);
        EXPECT_FALSE(user->isLogined());
        // In the first two cases the service had already accepted the login, so nothing from that
        // answer may remain on the user or in the headers.
        EXPECT_FALSE(user->tenantID().isValid());
        for (const QVariantMap &headers : sessionHeaders()) {
            EXPECT_FALSE(headers.contains(QStringLiteral("ticket")));
            EXPECT_FALSE(headers.contains(QStringLiteral("tenantId")));
        }
        EXPECT_FALSE(QFileInfo::exists(user->userResPath(UserModel::kUserInfoFileName))) << "nothing is saved";
        // Without this the next case would meet two broken routes and might fail for the wrong
        // reason.
        restoreAccountRoutes();
    }
    // Three logins, two profile requests: the first two cases ask once each, and the third stops
    // before asking because it has no ticket.
    EXPECT_EQ(received(profile), 2) << "no profile request without a ticket";
    EXPECT_TRUE(observer.seen.isEmpty());
    EXPECT_TRUE(UsersManager::usersManager()->usersLogined.isEmpty());

    // A new attempt starts clean.
    EXPECT_TRUE(loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"))->isLogined());
}

// A badly typed field must not fail the login; it falls back to its default while the rest of the
// profile is read.
TEST_F(SessionTest, AProfileOfWrongTypesAndNullsReadsAsDefaults)
{
    // Each field is wrong in its own way: text for a number, null, a number outside the enum, a
    // number for text, a boolean and an array.
    answerAccount("GET", QStringLiteral("account/getLoginInfo"), 200,
                  QJsonObject{{"user_id", "10001"}, {"staff_id", QJsonValue::Null}, {"sex", 5},
                              {"person_name", QJsonValue::Null}, {"exp", "many"}, {"header_url", 17},
                              {"mobile_rpt_usable", true}, {"gold", QJsonArray{}}});
    const UserModel::Ptr user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(user && user->userDetail);
    EXPECT_EQ(user->userId.toLongLong(), 10001) << "numeric text reads as the id";
    // Null leaves the id unset, which differs from an id of 0.
    EXPECT_FALSE(user->staff_id.isValid());
    // 5 matches no known value, so it reads as NotGiven.
    EXPECT_EQ(user->userDetail->sex, UserDetailResInfo::NotGiven);
    EXPECT_TRUE(user->userDetail->person_name.isNull());
    // "many" is not a number, so it reads as 0, unlike the numeric text given for user_id.
    EXPECT_EQ(user->userDetail->exp, 0);
    EXPECT_EQ(user->userDetail->gold, 0);
    EXPECT_TRUE(user->userDetail->header_url.isEmpty());
    // A JSON true is not accepted for this field, so it keeps its default of false.
    EXPECT_FALSE(user->userDetail->mobile_rpt_usable);
}

TEST_F(SessionTest, CaptionsFallBackToTheAppsOwn)
{
    struct Case
    {
        const char *tenant;
        const char *name;
        const char *password;
        bool captionsFail;
        QString post;
        QString position;
    };
    // T01 has captions of its own. T02 gets the app's texts, and so does T01 once its caption
    // request fails with 500.
    const Case cases[] = {
        {"T01", "li", "123456", false, QStringLiteral("岗位名称"), QStringLiteral("职务")},
        {"T02", "wang", "654321", false, QStringLiteral("岗位"), QStringLiteral("职位")},
        {"T01", "li", "123456", true, QStringLiteral("岗位"), QStringLiteral("职位")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes an override from an earlier case before this one decides whether it needs its
        // own.
        restoreAccountRoutes();
        if (c.captionsFail)
            answerAccount("GET", QStringLiteral("customizeddisplay/get"), 500, QJsonObject{{"message", "x"}});
        // The login works on the current record, so a new one is made beforehand and can be
        // marked.
        UserModel::setCurrentUser(nullptr);
        const UserModel::Ptr user = UserModel::getOrCreateUser();
        // The question marks show whether the captions were written at all. Without them, a
        // fallback that was never applied could look like one that was.
        user->post_name_tab = user->position_name_tab = QStringLiteral("?");
        loggedIn(QString::fromUtf8(c.tenant), QString::fromUtf8(c.name), QString::fromUtf8(c.password));
        EXPECT_TRUE(waitUntil([&] { return user->position_name_tab != QStringLiteral("?"); }));
        EXPECT_EQ(user->post_name_tab, c.post);
        EXPECT_EQ(user->position_name_tab, c.position);
    }
}

// Cached answers may belong to the previous user, so they are kept when the same user returns and
// dropped when another one logs in.
TEST_F(SessionTest, OnlyAnotherUsersLoginEmptiesTheAnswerCache)
{
    const UserModel::Ptr li = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    // The logout leaves an archived record, which lastUser() brings back below.
    logout(li);
    // Serves purely as a cache key; nothing is requested from this address.
    const QUrl cached(QStringLiteral("http://127.0.0.1:1/training/course/list"));

    // The same user again, on the record as archived: the answers stay.
    AnswerCache::store(cached, "{\"rows\":[]}");
    // The archived record still has its user id, so the login can recognise the same person and
    // ifChangeUser() is false.
    UserModel::setCurrentUser(UserModel::lastUser());
    EXPECT_FALSE(UserModel::currentUser()->ifChangeUser());
    loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    EXPECT_FALSE(AnswerCache::load(cached).isEmpty());

    // A fresh record has no user id yet, so it always counts as another user.
    UserModel::setCurrentUser(nullptr);
    loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    EXPECT_TRUE(AnswerCache::load(cached).isEmpty());
}

// The returning user's archived profile differs from the one on the server. Showing the old one
// and then the new one must not count as two logins.
TEST_F(SessionTest, ObserversHearOfALoginOnceWhenTheCachedProfileIsStale)
{
    const UserModel::Ptr li = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    logout(li);
    // Changed after the logout, so the archive holds the old name and the server the new one.
    server().state().userById(10001)->profile.insert(QStringLiteral("person_name"), QStringLiteral("李雷雷"));

    RecordingObserver observer;
    UserStateObserver::shareObserver()->registObserver(&observer);
    UserModel::setCurrentUser(UserModel::lastUser());
    const UserModel::Ptr again = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    // Let any late delivery of a second answer arrive.
    UserModel::currentUser()->fetchExperienceInfo(nullptr, nullptr);
    // This request starts after the login, so its answer gives any second login notice time to
    // turn up.
    EXPECT_TRUE(waitUntil([&] { return again->userExperienceRes != nullptr; }));
    // Puts the server's name back ahead of the final checks, since other tests expect the original
    // one.
    server().state().userById(10001)->profile.insert(QStringLiteral("person_name"), QStringLiteral("李雷"));
    EXPECT_EQ(observer.count(0), 1);
    // The fresh name wins over the archived one.
    EXPECT_EQ(again->userDetail->person_name, QStringLiteral("李雷雷"));
}

TEST_F(SessionTest, AppConfigSavesOnEveryLoginAndLogout)
{
    AppConfig::reset();
    // Creates the shared config before the login, so that there is an instance to be told of the
    // session changes.
    AppConfig::sharedConfig();
    // With the file gone, finding it again proves that it was written during the login. The same
    // is done before the logout.
    QFile::remove(AppConfig::filePath());

    const UserModel::Ptr user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    EXPECT_TRUE(QFileInfo::exists(AppConfig::filePath()));
    QFile::remove(AppConfig::filePath());
    logout(user);
    EXPECT_TRUE(QFileInfo::exists(AppConfig::filePath()));
    // Drops this instance so that it does not carry over into the next test.
    AppConfig::reset();
}
