/*
 * Ends sessions in several ways and checks what is left: an ordinary logout, one with an
 * unreachable service, and archives read after a restart or found old or damaged. A logout
 * finishes its local work inside the call and its request follows separately, so tests check local
 * state at once and wait for what the server sees. Archives are read back from disk to show which
 * secrets they contain. A new process is imitated by dropping the current user and resetting
 * UsersManager and the service managers, after which UserModel::lastUser() has to rely on the
 * files.
 */
#include "common/SessionFixture.h"

#include "DevServer.h"
#include "DevState.h"

#include "core/config/AppEnvironment.h"
#include "core/model/ObjectArchiver.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/QZHttpManager.h"
#include "core/net/RequestErrorPath.h"
#include "core/session/SessionHooks.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UsersManager.h"
#include "platform/NotificationCenter.h"
#include "platform/PropertyList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Returns the whole file, or nothing if it cannot be opened. A check that some text is absent
// would therefore pass on a missing file, so the tests pair it with a check for text that must be
// present.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Besides the end state, this checks the order of the steps and that neither callback runs, even
// when the service answers.
TEST_F(SessionTest, LogoutEndsTheSessionEverywhereAndNeverCallsBack)
{
    // The hooks and the observer write to the same list, so one comparison covers their order
    // across both.
    QStringList calls;
    SessionHooks &hooks = SessionHooks::shared();
    hooks.pauseAllDownloads = [&calls] { calls << QStringLiteral("pause"); };
    hooks.cancelAllLocalNotifications = [&calls] { calls << QStringLiteral("cancel"); };
    hooks.setApplicationIconBadgeNumber = [&calls](qint64 number) { calls << QStringLiteral("badge %1").arg(number); };

    // The observer is registered after this login, so the single entry it is expected to hold can
    // come from nothing but the logout.
    const UserModel::Ptr user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(user);
    const QString ticket = user->ticket();
    RecordingObserver observer;
    observer.onSeen = [&calls](const RecordingObserver::Seen &) { calls << QStringLiteral("observer"); };
    UserStateObserver::shareObserver()->registObserver(&observer);

    bool calledBack = false;
    user->logoutOnSucc([&calledBack] { calledBack = true; },
                       [&calledBack](RequestOperation *, const ErrorInfoPtr &) { calledBack = true; });

    // All of the local logout has happened before the call returns.
    EXPECT_EQ(calls, (QStringList{"pause", "observer", "cancel", "badge 0"}));
    ASSERT_EQ(observer.seen.size(), 1);
    EXPECT_EQ(observer.seen.first().state, 1);
    // The observer ran while the user was still current and the ticket still set; the lines below
    // find both gone, so observers are told before the session is cleared.
    EXPECT_EQ(observer.seen.first().current, user) << "observers still see the outgoing user";
    EXPECT_EQ(observer.seen.first().ticket, ticket);
    EXPECT_TRUE(observer.seen.first().headsItsList);
    EXPECT_FALSE(UserModel::currentUser());
    EXPECT_FALSE(user->isLogined());
    EXPECT_EQ(UsersManager::usersManager()->recentlyLogoutedUser(), user);
    EXPECT_EQ(UsersManager::usersManager()->recentlyLoginedUser(), user) << "the two lists are independent";
    for (const QVariantMap &headers : sessionHeaders()) {
        EXPECT_FALSE(headers.contains(QStringLiteral("ticket")));
        EXPECT_FALSE(headers.contains(QStringLiteral("tenantId")));
        EXPECT_FALSE(headers.contains(QStringLiteral("tenant_code"))) << "a multi-tenant build has none of its own";
    }

    // Logging out rewrites the user's archive and does not delete it: the name stays for the next
    // login, while ticket and password are gone.
    const QString archive = user->userResPath(UserModel::kUserInfoFileName);
    const auto stored = ObjectArchiver::readFile(archive);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->contains(QStringLiteral("ticket")));
    EXPECT_FALSE(stored->contains(QStringLiteral("password")));
    EXPECT_EQ(stored->value(QStringLiteral("username")).toString(), QStringLiteral("li"));
    EXPECT_FALSE(reachesBeyondOwner(archive));

    // The service hears of it with the old ticket and revokes it.
    ASSERT_TRUE(waitUntil([&] { return server().state().userForTicket(ticket) == 0; }));
    // The local ticket was already cleared when the call returned, so the request must have kept
    // the old one; without it the service would not know which session to end.
    EXPECT_EQ(receivedHeader(QStringLiteral("certification/center/logout"), "ticket"), ticket.toUtf8());
    EXPECT_FALSE(calledBack);
}

// Logs in on the working server first, then moves the account service to an address that drops its
// connections.
TEST_F(SessionTest, LogoutCompletesLocallyWhenTheServiceCannotBeReached)
{
    const UserModel::Ptr user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(user);

    // A service that hangs up on every request.
    QTcpServer unreachable;
    ASSERT_TRUE(unreachable.listen(QHostAddress::LocalHost));
    int connections = 0;
    // Takes every pending connection on each signal, because one signal may stand for several. The
    // socket is freed with deleteLater, so it is not destroyed in the middle of its own handling.
    QObject::connect(&unreachable, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = unreachable.nextPendingConnection()) {
            ++connections;
            socket->abort();
            socket->deleteLater();
        }
    });
    AppEnvironment::setDevelopAddress(AppEnvironment::Service::Account,
                                      QUrl(QStringLiteral("http://127.0.0.1:%1/account/").arg(unreachable.serverPort())));
    // The managers are built again so that they use the new address.
    resetServiceManagers();
    // The new managers do not have the session yet, so the user's headers are set again before the
    // logout.
    user->setupHttpHeader();

    bool calledBack = false;
    user->logoutOnSucc([&calledBack] { calledBack = true; },
                       [&calledBack](RequestOperation *, const ErrorInfoPtr &) { calledBack = true; });
    // Checked straight after the call, before the service has had a chance to hang up, so the
    // local logout cannot depend on its answer.
    EXPECT_FALSE(UserModel::currentUser());
    EXPECT_FALSE(user->isLogined());
    EXPECT_EQ(UsersManager::usersManager()->recentlyLogoutedUser(), user);

    // Sent, tried again once, and given up without a word.
    EXPECT_TRUE(waitUntil([&] { return connections >= 2; }));
    EXPECT_FALSE(calledBack);
}

// During a session the tenant header is the user's. Afterwards it returns to the build's own
// tenant, or disappears if the build has none.
TEST_F(SessionTest, LogoutPutsBackTheBuildsOwnTenant)
{
    struct Case
    {
        QString buildTenant;
        bool hasHeader;
    };
    // The null string describes a build without a tenant: its bundle gets no TenantCode entry and
    // the header must be missing after the logout.
    const Case cases[] = {{QString(), false}, {QStringLiteral("T01"), true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.buildTenant.toStdString());
        // Lives for one case, and is in place before the managers are reset so that they start out
        // with this build's tenant.
        TempBundle bundle(c.buildTenant.isNull() ? QVariantMap() : QVariantMap{{QStringLiteral("TenantCode"), c.buildTenant}});
        resetServiceManagers();
        UserModel::setCurrentUser(nullptr);
        // The user of a single-tenant build logs in with the build's tenant; here the header
        // is the user's (in another letter case) until the logout.
        const UserModel::Ptr user = loggedIn(QStringLiteral("t01"), QStringLiteral("li"), QStringLiteral("123456"));
        ASSERT_TRUE(user);
        for (const QVariantMap &headers : sessionHeaders())
            EXPECT_EQ(headers.value(QStringLiteral("tenant_code")).toString(), QStringLiteral("t01"));
        logout(user);
        for (const QVariantMap &headers : sessionHeaders()) {
            // In the second case the header goes from t01 to T01. The difference in case shows
            // that the build's value was put back and the user's was not just left there.
            EXPECT_EQ(headers.contains(QStringLiteral("tenant_code")), c.hasHeader);
            if (c.hasHeader) {
                EXPECT_EQ(headers.value(QStringLiteral("tenant_code")).toString(), c.buildTenant);
            }
        }
    }
}

// Saves a session, forgets everything held in memory, restores it from the files, and then follows
// it until the service rejects its ticket.
TEST_F(SessionTest, TheSessionSurvivesARestartThroughTheArchives)
{
    const UserModel::Ptr user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(user);
    // The captions arrive after the login, so the save has to wait for them if the restored user
    // is to have them.
    ASSERT_TRUE(waitUntil([&] { return user->post_name_tab == QStringLiteral("岗位名称"); }));
    user->moduleUseTimesPlusOne(QStringLiteral("StudentSelector2Controller"));
    const QString ticket = user->ticket();

    // What the app saves when it goes to the background.
    ASSERT_TRUE(user->save());
    // Both files are needed: this one lists the users by name, and the user's own archive holds
    // the ticket.
    ASSERT_TRUE(UsersManager::usersManager()->save());
    const QString userArchive = user->userResPath(UserModel::kUserInfoFileName);
    EXPECT_FALSE(reachesBeyondOwner(userArchive));
    EXPECT_FALSE(reachesBeyondOwner(UsersManager::filePath()));
    EXPECT_FALSE(fileBytes(userArchive).contains("123456")) << "the password stays in memory";
    // Unlike the lists, the user's archive keeps the ticket while the session lasts, since that is
    // what lets the app start without a login.
    EXPECT_TRUE(fileBytes(userArchive).contains(ticket.toUtf8()));
    const QByteArray lists = fileBytes(UsersManager::filePath());
    EXPECT_TRUE(lists.contains("<string>li</string>"));
    EXPECT_FALSE(lists.contains("123456"));
    EXPECT_FALSE(lists.contains(ticket.toUtf8()));
    EXPECT_FALSE(lists.contains("<key>ticket</key>"));

    // A new process.
    UserModel::setCurrentUser(nullptr);
    UsersManager::reset();
    resetServiceManagers();

    const UserModel::Ptr restored = UserModel::lastUser();
    ASSERT_TRUE(restored);
    // A different object that still counts as equal, which shows that it was read from the archive
    // and not kept in memory.
    EXPECT_NE(restored, user);
    EXPECT_TRUE(restored->isLogined());
    EXPECT_EQ(restored->ticket(), ticket);
    // Follows from the password never reaching the file; the restored session lives on its ticket
    // alone.
    EXPECT_TRUE(restored->password.isEmpty());
    EXPECT_TRUE(restored->isEqual(user.get()));
    EXPECT_EQ(restored->tenantID().toLongLong(), 1001);
    ASSERT_TRUE(restored->userDetail);
    EXPECT_EQ(restored->userDetail->person_name, QStringLiteral("李雷"));
    EXPECT_EQ(restored->post_name_tab, QStringLiteral("岗位名称"));
    EXPECT_EQ(restored->numberOfModuleUseTimes(QStringLiteral("StudentSelector2Controller")), 1);

    // The archived ticket is used as it is, without a new login.
    UserModel::setCurrentUser(restored);
    for (const QVariantMap &headers : sessionHeaders())
        EXPECT_EQ(headers.value(QStringLiteral("ticket")).toString(), ticket);
    // Noted before the profile request, so that the wait below recognises the new caption request
    // among earlier ones.
    const int captionRequests = received(QStringLiteral("customizeddisplay/get"));
    // Used as a plain holder: either callback sets done, and error tells which of the two ran.
    LoginOutcome profile;
    restored->fetchLoginUserDetailOnSucc([&](RequestOperation *, const UserDetailResInfo::Ptr &answer) { profile.profile = answer; profile.done = true; },
                                         [&](RequestOperation *, const ErrorInfoPtr &error) { profile.error = error; profile.done = true; });
    ASSERT_TRUE(waitUntil([&] { return profile.done; }));
    EXPECT_FALSE(profile.error);
    // Still the one login from the start of the test, so restoring the session did not send
    // another.
    EXPECT_EQ(received(QStringLiteral("certification/center/login")), 1);
    // The captions go out beside the profile; let them through before the ticket goes.
    ASSERT_TRUE(waitUntil([&] { return received(QStringLiteral("customizeddisplay/get")) > captionRequests; }));

    // Until the service no longer knows it: the ticket-invalid notice, and the local logout
    // without a request.
    server().state().revokeTicket(ticket);
    int notices = 0;
    // There is no receiver object to end this observation, so its token is kept and removed below;
    // the lambda refers to a local counter.
    const int token = NotificationCenter::defaultCenter()->observe(nullptr, QZNotiRequestTicketInvaild,
                                                                   [&](const Notification &) { ++notices; });
    LoginOutcome refused;
    restored->fetchExperienceInfo(nullptr, [&](RequestOperation *, const ErrorInfoPtr &error) { refused.error = error; refused.done = true; });
    ASSERT_TRUE(waitUntil([&] { return refused.done; }));
    NotificationCenter::defaultCenter()->removeObserver(token);
    // A revoked ticket is answered with 403, and the caller gets this error as well as the general
    // notice.
    EXPECT_EQ(refused.error->httpCode, 403);
    EXPECT_EQ(notices, 1);
    // The local part of a logout. With the ticket already dead there is nothing to tell the
    // service, hence the count of 0 logout requests.
    restored->onLogout();
    EXPECT_FALSE(UserModel::currentUser());
    EXPECT_EQ(received(QStringLiteral("certification/center/logout")), 0);
    // Forgets the lists in memory, so lastUser() has to work from the files again.
    UsersManager::reset();
    const UserModel::Ptr afterwards = UserModel::lastUser();
    // The user is still remembered, for the login form, but without a session.
    ASSERT_TRUE(afterwards);
    EXPECT_FALSE(afterwards->isLogined()) << "the next launch shows the login screen";
}

// Reads files that hold a password or a ticket in places where the app no longer writes them, and
// files that cannot be parsed. Good entries must survive, secrets must not, and damage must not
// stop the reading.
TEST_F(SessionTest, OldOrDamagedArchivesLoseNothingElseAndLeakNothing)
{
    const QVariantMap oldRecord{{ObjectArchiver::kClassKey, QStringLiteral("UserModel")},
                                {QStringLiteral("username"), QStringLiteral("li")},
                                {QStringLiteral("tenantCode"), QStringLiteral("T01")},
                                {QStringLiteral("userId"), 10001},
                                {QStringLiteral("password"), QStringLiteral("123456")},
                                {QStringLiteral("ticket"), QStringLiteral("tk-old")}};
    // One usable record sits next to a bare number, and the second list is a string. Reading keeps
    // the record, skips the 7 and treats the string as an empty list.
    ASSERT_TRUE(PropertyList::writeFile(UsersManager::filePath(),
                                        QVariantMap{{QStringLiteral("usersLogined"), QVariantList{oldRecord, 7}},
                                                    {QStringLiteral("usersLogouted"), QStringLiteral("junk")}}));
    const auto lists = UsersManager::usersManager();
    ASSERT_EQ(lists->usersLogined.size(), 1);
    EXPECT_TRUE(lists->usersLogouted.isEmpty());
    const UserModel::Ptr listed = lists->recentlyLoginedUser();
    EXPECT_EQ(listed->username, QStringLiteral("li"));
    EXPECT_TRUE(listed->password.isEmpty());
    // The record on disk does contain a ticket, tk-old, so it must have been dropped while
    // reading.
    EXPECT_FALSE(listed->isLogined()) << "the lists never hand out a session";

    struct Case
    {
        const char *what;
        QString folder;
        QByteArray bytes;
        bool found;
    };
    QVariantMap withPassword = oldRecord;
    // The user's own archive is a plain dictionary in this older form, without the class entry
    // that marks a record inside a list.
    withPassword.remove(ObjectArchiver::kClassKey);
    const QByteArray oldArchive = PropertyList::toXml(withPassword);
    // The second case stores the archive under li instead of T01_li, so lastUser() must also try
    // the name without the tenant. The damaged one gives no user at all.
    const Case cases[] = {
        {"older archive with the password", QStringLiteral("T01_li"), oldArchive, true},
        {"archive in the folder of the user name alone", QStringLiteral("li"), oldArchive, true},
        {"damaged archive", QStringLiteral("T01_li"), "<plist><dict><key>", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Wipes the whole home folder, since an archive left by the previous case could be found
        // in place of this one.
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.file(c.folder));
        QFile file(QDir(m_home.file(c.folder)).filePath(UserModel::kUserInfoFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closed before the lookup, so that the bytes have been written out when lastUser() opens
        // the file.
        file.close();
        const UserModel::Ptr stored = UserModel::lastUser();
        EXPECT_EQ(bool(stored), c.found);
        if (stored) {
            EXPECT_TRUE(stored->password.isEmpty());
            // In the user's own archive the old ticket is kept, whereas the same record in the
            // lists loses it.
            EXPECT_EQ(stored->ticket(), QStringLiteral("tk-old"));
        }
    }

    QFile damaged(UsersManager::filePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a property list");
    damaged.close();
    // The lists are held in memory once read, so they are dropped to make the next call read the
    // damaged file.
    UsersManager::reset();
    EXPECT_TRUE(UsersManager::usersManager()->usersLogined.isEmpty());
    // With the lists unreadable and the last case's damaged archive still in place, there is no
    // user to offer.
    EXPECT_FALSE(UserModel::lastUser());
}
