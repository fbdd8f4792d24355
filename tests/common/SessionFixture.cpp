/*
 * Puts the process into a known session state before a test and turns asynchronous account
 * requests into calls that return when they have ended. The current user, the user lists, the
 * hooks, the managers and the back end belong to the whole process, so set-up and tear-down both
 * reset them. A login starts a request whose callbacks fill a shared outcome while the event loop
 * runs; a logout waits on the back end's own record of received requests, which the counting and
 * header lookups read too.
 */
#include "common/SessionFixture.h"

#include "DevServer.h"
#include "endpoints/Endpoints.h"

#include "core/config/AppEnvironment.h"
#include "core/net/AnswerCache.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/QZHttpManager.h"
#include "core/session/SessionHooks.h"
#include "core/session/UsersManager.h"
#include "platform/ReachabilityMonitor.h"
#include "platform/VXProgressHUD.h"

#include <QFileInfo>

int RecordingObserver::count(qint64 state) const
{
    int total = 0;
    for (const Seen &item : seen)
        total += item.state == state ? 1 : 0;
    return total;
}

void RecordingObserver::userStateObserver(UserStateObserver *, const UserModel::Ptr &user, qint64 state)
{
    Seen item;
    item.state = state;
    item.user = user;
    item.current = UserModel::currentUser();
    item.ticket = user ? user->ticket() : QString();
    const auto lists = UsersManager::usersManager();
    // A login is sought at the head of the recently logged-in list, any other state at the head of
    // the logged-out one. The look is taken during the callback, so it shows whether the lists
    // were already in order when observers were told.
    item.headsItsList = (state == Login ? lists->recentlyLoginedUser() : lists->recentlyLogoutedUser()) == user;
    seen.append(item);
    // Runs after the append, so a callback that calls count() finds the present event counted.
    if (onSeen)
        onSeen(item);
}

void SessionTest::SetUp()
{
    // The first call in the process switches the environment and sets the service addresses
    // itself, so it has to precede the address below.
    DevServer &dev = testServer();
    AppEnvironment::setDevelopAddress(AppEnvironment::Service::Account, dev.baseUrl(QStringLiteral("account")));
    restoreAccountRoutes();
    dev.clearReceived();
    // Follows the address change: managers made before it could still aim at an address a test had
    // set.
    resetServiceManagers();
    AnswerCache::clear();
    UserModel::setCurrentUser(nullptr);
    UsersManager::reset();
    SessionHooks::shared() = {};
    ReachabilityMonitor::sharedMonitor()->setStatus(ReachabilityMonitor::Status::ReachableViaWiFi);
    VXProgressHUD::resetThrottle();
    VXProgressHUD::resetRecord();
}

void SessionTest::TearDown()
{
    UserModel::setCurrentUser(nullptr);
    UsersManager::reset();
    SessionHooks::shared() = {};
    AppEnvironment::setDevelopAddress(AppEnvironment::Service::Account, server().baseUrl(QStringLiteral("account")));
    resetServiceManagers();
}

DevServer &SessionTest::server()
{
    return testServer();
}

std::shared_ptr<LoginOutcome> SessionTest::login(const QString &tenant, const QString &name, const QString &password,
                                                 bool force)
{
    // The callbacks hold shares of the outcome, so an answer that comes after the wait gave up
    // still writes into a live object.
    auto outcome = std::make_shared<LoginOutcome>();
    const UserModel::Ptr user = UserModel::getOrCreateUser();
    user->username = name;
    user->password = password;
    user->setTenantCode(tenant);
    user->loginForce(
        force,
        [outcome](const UserDetailResInfo::Ptr &profile, const std::shared_ptr<UserLoginResponseInfo> &answer) {
            outcome->profile = profile;
            outcome->answer = answer;
            outcome->done = true;
        },
        [outcome](RequestOperation *, const ErrorInfoPtr &error) {
            outcome->error = error;
            outcome->done = true;
        });
    EXPECT_TRUE(waitUntil([outcome] { return outcome->done; })) << "the login never ended";
    return outcome;
}

UserModel::Ptr SessionTest::loggedIn(const QString &tenant, const QString &name, const QString &password, bool force)
{
    const auto outcome = login(tenant, name, password, force);
    EXPECT_FALSE(outcome->error) << (outcome->error ? outcome->error->message.toStdString() : std::string());
    // Returned after a failed login too, so a pointer alone does not prove success.
    return UserModel::currentUser();
}

void SessionTest::logout(const UserModel::Ptr &user)
{
    const QString path = QStringLiteral("certification/center/logout");
    // Counted before the request, since an earlier logout may be on record: with one there, the
    // wait ends at two.
    const int before = received(path);
    user->logoutOnSucc(nullptr, nullptr);
    EXPECT_TRUE(waitUntil([&] { return received(path) > before; }));
}

void SessionTest::answerAccount(const QByteArray &method, const QString &path, int status, const QJsonValue &body)
{
    server().route(QStringLiteral("account"), method, path,
                   [status, body](const DevRequest &) { return DevResponse::json(body, status); }, false);
}

void SessionTest::restoreAccountRoutes()
{
    Endpoints::installAll(server());
}

QList<QVariantMap> SessionTest::sessionHeaders()
{
    return {AppEnvironment::httpMgrAccount()->httpHeaderInfo(), AppEnvironment::httpMgrTraining()->httpHeaderInfo(),
            AppEnvironment::httpMgrColleaguecircle()->httpHeaderInfo(), HttpManager::shareHttp()->httpHeaderInfo()};
}

int SessionTest::received(const QString &path) const
{
    return testServer().receivedCount(QStringLiteral("account"), path);
}

QByteArray SessionTest::receivedHeader(const QString &path, const QByteArray &name) const
{
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("account"), path);
    if (!request)
        return {};
    for (const auto &[key, value] : request->headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool reachesBeyondOwner(const QString &path)
{
    // Mode 0640 has the group's read bit and gives true; 0600 shares no bit with the mask and
    // gives false.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (QFileInfo(path).permissions() & others) != 0;
}
