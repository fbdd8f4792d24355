#include "common/SessionFixture.h"

#include "DevServer.h"

#include "core/config/AppEnvironment.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/QZHttpManager.h"
#include "core/session/SessionHooks.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UsersManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utility>

namespace {

UserModel::Ptr userOf(const QVariant &id, const QString &name, const QString &tenant)
{
    auto user = UserModel::create();
    user->userId = id;
    user->username = name;
    user->setTenantCode(tenant);
    return user;
}

// Notes every delivery in a shared log and may act while being told.
class Probe final : public UserStateObserverDelegate
{
public:
    Probe(QString name, QStringList *log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }

    std::function<void()> action;

    void userStateObserver(UserStateObserver *, const UserModel::Ptr &, qint64 state) override
    {
        m_log->append(QStringLiteral("%1:%2").arg(m_name).arg(state));
        if (action)
            std::exchange(action, nullptr)();
    }

private:
    QString m_name;
    QStringList *m_log;
};

} // namespace

TEST(SessionUsers, UsersAreEqualIgnoringLetterCaseAndOnlyWithAllThreeKeys)
{
    struct Case
    {
        const char *what;
        UserModel::Ptr a;
        UserModel::Ptr b;
        bool equal;
    };
    const auto li = userOf(qint64(10001), QStringLiteral("li"), QStringLiteral("T01"));
    const auto noId = userOf(QVariant(), QStringLiteral("li"), QStringLiteral("T01"));
    const Case cases[] = {
        {"same user, other letter case", li, userOf(qint64(10001), QStringLiteral("LI"), QStringLiteral("t01")), true},
        {"same id as another number type", li, userOf(10001.0, QStringLiteral("li"), QStringLiteral("T01")), true},
        {"another id", li, userOf(qint64(10002), QStringLiteral("li"), QStringLiteral("T01")), false},
        {"another tenant", li, userOf(qint64(10001), QStringLiteral("li"), QStringLiteral("T02")), false},
        {"another name", li, userOf(qint64(10001), QStringLiteral("lee"), QStringLiteral("T01")), false},
        {"no user id", noId, noId, false},
        {"no user name", userOf(qint64(1), QString(), QStringLiteral("T01")), userOf(qint64(1), QString(), QStringLiteral("T01")), false},
        {"no tenant code", userOf(qint64(1), QStringLiteral("li"), QString()), userOf(qint64(1), QStringLiteral("li"), QString()), false},
        {"nothing", li, nullptr, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a->isEqual(c.b.get()), c.equal);
        if (c.b) {
            EXPECT_EQ(c.b->isEqual(c.a.get()), c.equal);
        }
    }
}

TEST_F(SessionTest, UserListsKeepOneEntryPerUserMostRecentFirst)
{
    const auto lists = UsersManager::usersManager();
    const auto a = userOf(qint64(10001), QStringLiteral("li"), QStringLiteral("T01"));
    const auto b = userOf(qint64(20001), QStringLiteral("wang"), QStringLiteral("T02"));
    const auto aAgain = userOf(qint64(10001), QStringLiteral("Li"), QStringLiteral("T01"));

    lists->addLoginUser(a);
    lists->addLoginUser(b);
    lists->addLoginUser(aAgain);
    EXPECT_EQ(lists->usersLogined, (QList<UserModel::Ptr>{aAgain, b}));
    EXPECT_EQ(lists->recentlyLoginedUser(), aAgain);

    lists->addLogoutUer(a);
    lists->addLogoutUer(b);
    lists->addLogoutUer(a);
    EXPECT_EQ(lists->usersLogouted, (QList<UserModel::Ptr>{a, b}));
    EXPECT_EQ(lists->recentlyLogoutedUser(), a);
    lists->removeLogoutUser(aAgain);
    EXPECT_EQ(lists->usersLogouted, (QList<UserModel::Ptr>{b}));
    lists->removeLogoutUser(a);
    EXPECT_EQ(lists->usersLogouted.size(), 1);

    ASSERT_TRUE(lists->save());
    UsersManager::reset();
    const auto reread = UsersManager::usersManager();
    ASSERT_EQ(reread->usersLogined.size(), 2);
    EXPECT_EQ(reread->usersLogined.first()->username, QStringLiteral("Li"));
    EXPECT_EQ(reread->usersLogined.last()->username, QStringLiteral("wang"));
    EXPECT_EQ(reread->recentlyLogoutedUser()->userId.toLongLong(), 20001);
}

TEST_F(SessionTest, ObserversAreToldInOrderOnASnapshotOfTheRegistry)
{
    UserStateObserver *registry = UserStateObserver::shareObserver();
    QStringList log;
    Probe first(QStringLiteral("first"), &log);
    Probe second(QStringLiteral("second"), &log);
    Probe late(QStringLiteral("late"), &log);
    auto doomed = std::make_unique<Probe>(QStringLiteral("doomed"), &log);

    registry->registObserver(&first);
    registry->registObserver(&second);
    registry->registObserver(doomed.get());
    registry->registObserver(&first);
    const UserModel::Ptr user = UserModel::create();

    // Removing itself and another, and registering a newcomer, change nothing of the
    // delivery under way; an observer that ends meanwhile is never called.
    first.action = [&] {
        registry->removeObserver(&first);
        registry->removeObserver(&second);
        registry->registObserver(&late);
        doomed.reset();
    };
    registry->notifyUserLogin(user);
    EXPECT_EQ(log, (QStringList{"first:0", "second:0"}));

    log.clear();
    registry->notifyUserLogout(user);
    EXPECT_EQ(log, (QStringList{"late:1"}));
    EXPECT_FALSE(registry->arrObservers().contains(&first));
    EXPECT_TRUE(registry->arrObservers().contains(&late));
    registry->removeObserver(&late);
}

TEST_F(SessionTest, FolderNamesStayOneLevelBelowTheDocumentsFolder)
{
    struct Case
    {
        QString tenant;
        QString name;
        QString folder;
    };
    const Case cases[] = {
        {QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("T01_li")},
        {QStringLiteral("企业"), QStringLiteral("李雷"), QStringLiteral("企业_李雷")},
        {QStringLiteral("T0/1"), QStringLiteral("a\\b"), QStringLiteral("T0%2F1_a%5Cb")},
        {QStringLiteral("T01"), QStringLiteral("../x"), QStringLiteral("T01_..%2Fx")},
        {QStringLiteral("T%41"), QStringLiteral("l\ni"), QStringLiteral("T%2541_l%0Ai")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const auto user = userOf(QVariant(), c.name, c.tenant);
        EXPECT_EQ(user->userIdentifier(), c.folder);
        EXPECT_EQ(user->userRootDir(), m_home.file(c.folder));
        EXPECT_TRUE(user->isUserRootDirSafe());
        user->createRootDirectoryIfNeed();
        EXPECT_TRUE(QFileInfo(m_home.file(c.folder)).isDir());
        EXPECT_FALSE(reachesBeyondOwner(user->userRootDir()));
        EXPECT_TRUE(QFileInfo(user->userZipDir()).isDir());
        EXPECT_TRUE(QFileInfo(user->userUnzipDir()).isDir());
        EXPECT_FALSE(QFileInfo::exists(user->userResumeDir()));
        EXPECT_EQ(user->userResPath(QStringLiteral("a.plist")), QDir(m_home.file(c.folder)).filePath(QStringLiteral("a.plist")));
    }

    // A folder an earlier login made in another letter case is the same user's.
    ASSERT_TRUE(QDir().mkpath(m_home.file(QStringLiteral("t02_WANG"))));
    const auto wang = userOf(QVariant(), QStringLiteral("wang"), QStringLiteral("T02"));
    EXPECT_EQ(wang->userRootDir(), m_home.file(QStringLiteral("t02_WANG")));
    wang->createRootDirectoryIfNeed();
    EXPECT_TRUE(QFileInfo(m_home.file(QStringLiteral("t02_WANG/zip_res"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(m_home.file(QStringLiteral("T02_wang"))));
}

TEST_F(SessionTest, AUserFolderThatLeadsOutsideRefusesTheLogin)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), m_home.file(QStringLiteral("T01_li"))));
    const auto outcome = login(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(outcome->error);
    EXPECT_FALSE(outcome->error->message.isEmpty());
    EXPECT_EQ(received(QStringLiteral("certification/center/login")), 0);
    EXPECT_FALSE(UserModel::currentUser()->isLogined());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_FALSE(UserModel::currentUser()->save());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(SessionTest, OnlyTheCurrentUserPushesItsSessionHeaders)
{
    UserModel::Ptr handedToCourses;
    UserModel::Ptr handedToDownloads;
    SessionHooks::shared().setupCurrentUser = [&](const UserModel::Ptr &user) { handedToCourses = user; };
    SessionHooks::shared().setCurrentDownloadingUser = [&](const UserModel::Ptr &user) { handedToDownloads = user; };

    const UserModel::Ptr created = UserModel::getOrCreateUser();
    EXPECT_EQ(UserModel::getOrCreateUser(), created);
    EXPECT_TRUE(created->isCurrentUser);
    EXPECT_EQ(handedToCourses, created);

    const UserModel::Ptr other = UserModel::create();
    other->setTicket(QStringLiteral("tk-other"));
    other->setTenantID(qint64(7));
    other->setTenantCode(QStringLiteral("T07"));
    for (const QVariantMap &headers : sessionHeaders())
        EXPECT_FALSE(headers.contains(QStringLiteral("ticket"))) << "a record that is not current touches no header";

    UserModel::setCurrentUser(other);
    EXPECT_EQ(handedToCourses, other);
    EXPECT_EQ(handedToDownloads, other);
    EXPECT_TRUE(created->isCurrentUser) << "the previous record is left as it was";
    for (const QVariantMap &headers : sessionHeaders()) {
        EXPECT_EQ(headers.value(QStringLiteral("ticket")).toString(), QStringLiteral("tk-other"));
        EXPECT_EQ(headers.value(QStringLiteral("tenantId")).toString(), QStringLiteral("7"));
        EXPECT_EQ(headers.value(QStringLiteral("tenant_code")).toString(), QStringLiteral("T07"));
        EXPECT_TRUE(headers.value(QStringLiteral("is_saas")).toBool()) << "a multi-tenant build";
    }
    EXPECT_FALSE(AppEnvironment::httpVersion()->httpHeaderInfo().contains(QStringLiteral("ticket")));

    // Empty values are never written; the headers keep what they had.
    other->setTicket(QString());
    other->setTenantCode(QString());
    for (const QVariantMap &headers : sessionHeaders()) {
        EXPECT_EQ(headers.value(QStringLiteral("ticket")).toString(), QStringLiteral("tk-other"));
        EXPECT_EQ(headers.value(QStringLiteral("tenant_code")).toString(), QStringLiteral("T07"));
    }

    EXPECT_EQ(other->numberOfModuleUseTimes(QStringLiteral("ReportController")), 0);
    other->moduleUseTimesPlusOne(QStringLiteral("ReportController"));
    EXPECT_EQ(other->numberOfModuleUseTimes(QStringLiteral("ReportController")), 1);
    EXPECT_EQ(other->numberOfModuleUseTimes(QStringLiteral("OtherController")), 0);
}
