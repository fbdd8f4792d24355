/*
 * Checks how user records are compared, listed, announced to observers, given folders on disk and
 * made current. Most tests run on the SessionTest fixture, which supplies a home folder, a
 * development server and login helpers, while userOf, Probe, makeFolder and packageIn build
 * records, log deliveries and plant or read folders. The user lists, observer registry, hooks and
 * current user are reached through static accessors, so steps within a test build on shared state
 * and their order matters. The folder tests go from escaped name to lookup on disk, then to moving
 * an older folder, and last to a login that uses or refuses it.
 */
#include "common/SessionFixture.h"

#include "DevServer.h"
#include "DevState.h"

#include "core/config/AppEnvironment.h"
#include "core/model/ObjectArchiver.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/QZHttpManager.h"
#include "core/session/SessionHooks.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UsersManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <utility>

namespace {

// Passing QVariant() makes a record without a user id. The folder tests do so because a folder's
// name comes from the tenant code and user name alone.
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
    // The log is borrowed, not owned: several probes append to one list, which is what makes the
    // order between them visible, and the list has to outlive them.
    Probe(QString name, QStringList *log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }

    // Runs at most once per assignment, during the next delivery this probe gets.
    std::function<void()> action;

    void userStateObserver(UserStateObserver *, const UserModel::Ptr &, qint64 state) override
    {
        // The entry is written before the action runs, so the log shows the delivery whatever the
        // action does to the registry. The state is 0 for a login and 1 for a logout, giving
        // entries such as "first:0".
        m_log->append(QStringLiteral("%1:%2").arg(m_name).arg(state));
        // The exchange empties the member before the call and keeps the callable in a temporary
        // until it returns. A delivery that arrives while the action runs therefore cannot start
        // it again.
        if (action)
            std::exchange(action, nullptr)();
    }

private:
    QString m_name;
    QStringList *m_log;
};

} // namespace

// Equality needs user id, name and tenant code to be present on both records and to match. A key
// missing on both sides does not count as a match.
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
    // This record is compared with itself below, which shows that even the same object is not
    // equal to itself when it has no user id.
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
        // Equality is checked from both sides, so a rule that looked only at one record's missing
        // keys would show up. The null case can only be asked from the left.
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
    // Equal to the first record but a separate object with another spelling, so the test can tell
    // whether a list keeps the old record or takes the new one.
    const auto aAgain = userOf(qint64(10001), QStringLiteral("Li"), QStringLiteral("T01"));

    lists->addLoginUser(a);
    lists->addLoginUser(b);
    lists->addLoginUser(aAgain);
    // The list goes from [a] to [b, a] to [aAgain, b]: the equal older record drops out and the
    // newer object takes the front.
    EXPECT_EQ(lists->usersLogined, (QList<UserModel::Ptr>{aAgain, b}));
    EXPECT_EQ(lists->recentlyLoginedUser(), aAgain);

    lists->addLogoutUer(a);
    lists->addLogoutUer(b);
    lists->addLogoutUer(a);
    // Adding a, b and a again gives [a, b]: the repeat moves the entry to the front instead of
    // adding a third.
    EXPECT_EQ(lists->usersLogouted, (QList<UserModel::Ptr>{a, b}));
    EXPECT_EQ(lists->recentlyLogoutedUser(), a);
    // Removal goes by equality, not by object: aAgain was never in this list, yet it takes a out.
    lists->removeLogoutUser(aAgain);
    EXPECT_EQ(lists->usersLogouted, (QList<UserModel::Ptr>{b}));
    // The user is already gone, so removing it again leaves the one remaining entry alone.
    lists->removeLogoutUser(a);
    EXPECT_EQ(lists->usersLogouted.size(), 1);

    ASSERT_TRUE(lists->save());
    // Saving has to come first: the reset drops the lists in memory, and the next usersManager()
    // call has to fill them from what was saved.
    UsersManager::reset();
    const auto reread = UsersManager::usersManager();
    ASSERT_EQ(reread->usersLogined.size(), 2);
    // The capital letter shows that the newer record was stored, and first and last show that the
    // order survives the round trip.
    EXPECT_EQ(reread->usersLogined.first()->username, QStringLiteral("Li"));
    EXPECT_EQ(reread->usersLogined.last()->username, QStringLiteral("wang"));
    // Only the second user was left in the logout list. The id is read as a number, so the check
    // does not depend on the variant type it has after rereading.
    EXPECT_EQ(reread->recentlyLogoutedUser()->userId.toLongLong(), 20001);
}

TEST_F(SessionTest, ObserversAreToldInOrderOnASnapshotOfTheRegistry)
{
    UserStateObserver *registry = UserStateObserver::shareObserver();
    QStringList log;
    Probe first(QStringLiteral("first"), &log);
    Probe second(QStringLiteral("second"), &log);
    Probe late(QStringLiteral("late"), &log);
    // Held on the heap so that it can be destroyed in the middle of a delivery, while it is still
    // registered.
    auto doomed = std::make_unique<Probe>(QStringLiteral("doomed"), &log);

    registry->registObserver(&first);
    registry->registObserver(&second);
    registry->registObserver(doomed.get());
    // Registering the same observer twice must not get it told twice: the log below holds
    // "first:0" once.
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
    // The second probe is still told although it was removed before its turn, because the delivery
    // runs over the snapshot. The late one is missing for the same reason, and the doomed one
    // because it no longer exists.
    EXPECT_EQ(log, (QStringList{"first:0", "second:0"}));

    log.clear();
    registry->notifyUserLogout(user);
    // The next delivery takes a fresh snapshot, in which only the newcomer is left.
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
    // Separators, control characters, "%" and "_" inside a name become percent escapes, while
    // other letters, Chinese ones included, stay readable. Escaping "%" itself keeps typed text
    // apart from an escape: "T%41" becomes "T%2541". The dots in "../x" may stay, since without a
    // real slash "T01_..%2Fx" is a single folder name.
    const Case cases[] = {
        {QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("T01_li")},
        {QStringLiteral("企业"), QStringLiteral("李雷"), QStringLiteral("企业_李雷")},
        {QStringLiteral("T0/1"), QStringLiteral("a\\b"), QStringLiteral("T0%2F1_a%5Cb")},
        {QStringLiteral("T01"), QStringLiteral("../x"), QStringLiteral("T01_..%2Fx")},
        {QStringLiteral("T%41"), QStringLiteral("l\ni"), QStringLiteral("T%2541_l%0Ai")},
        {QStringLiteral("T_01"), QStringLiteral("li_lei"), QStringLiteral("T%5F01_li%5Flei")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const auto user = userOf(QVariant(), c.name, c.tenant);
        EXPECT_EQ(user->userIdentifier(), c.folder);
        EXPECT_EQ(user->userRootDir(), m_home.file(c.folder));
        // Asked before the folder is made: a path that does not exist yet counts as safe,
        // otherwise a first login could never create it.
        EXPECT_TRUE(user->isUserRootDirSafe());
        user->createRootDirectoryIfNeed();
        EXPECT_TRUE(QFileInfo(m_home.file(c.folder)).isDir());
        EXPECT_FALSE(reachesBeyondOwner(user->userRootDir()));
        EXPECT_TRUE(QFileInfo(user->userZipDir()).isDir());
        EXPECT_TRUE(QFileInfo(user->userUnzipDir()).isDir());
        // Creating the root makes the zip and unzip folders along with it, but not the resume
        // folder.
        EXPECT_FALSE(QFileInfo::exists(user->userResumeDir()));
        EXPECT_EQ(user->userResPath(QStringLiteral("a.plist")), QDir(m_home.file(c.folder)).filePath(QStringLiteral("a.plist")));
    }

    // A folder an earlier login made in another letter case is the same user's.
    ASSERT_TRUE(QDir().mkpath(m_home.file(QStringLiteral("t02_WANG"))));
    const auto wang = userOf(QVariant(), QStringLiteral("wang"), QStringLiteral("T02"));
    // The lookup ignores letter case and returns the name found on disk, so the user keeps the
    // existing folder and what is in it.
    EXPECT_EQ(wang->userRootDir(), m_home.file(QStringLiteral("t02_WANG")));
    wang->createRootDirectoryIfNeed();
    EXPECT_TRUE(QFileInfo(m_home.file(QStringLiteral("t02_WANG/zip_res"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(m_home.file(QStringLiteral("T02_wang"))));
}

// The "_" between tenant and user name is the only one in a folder's name, so no two users
// share a folder, whatever their names hold.
TEST_F(SessionTest, UsersWhoseNamesOnceSharedAFolderGetOneEach)
{
    struct Side
    {
        QString tenant;
        QString name;
    };
    // Each pair but the sixth gives one and the same name when tenant and user are simply joined
    // with "_": A_B with C and A with B_C both give A_B_C. Escaped, they become A%5FB_C and
    // A_B%5FC. The sixth pair sets a typed "%5F" against a real "_", giving x%255F_y and x%5F_y.
    const std::pair<Side, Side> pairs[] = {
        {{QStringLiteral("A_B"), QStringLiteral("C")}, {QStringLiteral("A"), QStringLiteral("B_C")}},
        {{QString(), QStringLiteral("a_b")}, {QStringLiteral("_a"), QStringLiteral("b")}},
        {{QStringLiteral("企_业"), QStringLiteral("李")}, {QStringLiteral("企"), QStringLiteral("业_李")}},
        {{QStringLiteral("a/_b"), QStringLiteral("c")}, {QStringLiteral("a/"), QStringLiteral("b_c")}},
        {{QStringLiteral("a\\_"), QStringLiteral("b")}, {QStringLiteral("a\\"), QStringLiteral("_b")}},
        {{QStringLiteral("x%5F"), QStringLiteral("y")}, {QStringLiteral("x_"), QStringLiteral("y")}},
        {{QStringLiteral("t_%"), QStringLiteral("u")}, {QStringLiteral("t"), QStringLiteral("%_u")}},
    };
    for (const auto &[first, second] : pairs) {
        SCOPED_TRACE((first.tenant + QLatin1Char('|') + first.name).toStdString());
        const auto one = userOf(QVariant(), first.name, first.tenant);
        const auto other = userOf(QVariant(), second.name, second.tenant);
        EXPECT_EQ(one->userIdentifier().count(QLatin1Char('_')), 1);
        EXPECT_EQ(other->userIdentifier().count(QLatin1Char('_')), 1);
        one->createRootDirectoryIfNeed();
        // This has to hold before the other side is looked at, as the absence of the second folder
        // proves nothing unless the first one was really made.
        ASSERT_TRUE(QFileInfo(one->userRootDir()).isDir());
        EXPECT_TRUE(other->isUserRootDirSafe());
        // Folders are looked up ignoring letter case: the names must differ beyond it too.
        EXPECT_NE(other->userRootDir().toLower(), one->userRootDir().toLower());
        EXPECT_FALSE(QFileInfo::exists(other->userRootDir()));
    }
}

namespace {

// A user folder as an earlier version named it, holding a downloaded package and, unless
// `archivedTenant` is null, the archive of the user it belongs to.
void makeFolder(const QString &path, const QString &archivedTenant, const QString &archivedName)
{
    // The ASSERT macros return from the function they stand in, so this helper has to return void,
    // and a failure here ends the helper but not the test that called it.
    ASSERT_TRUE(QDir().mkpath(QDir(path).filePath(QStringLiteral("zip_res"))));
    ASSERT_TRUE(QDir().mkpath(QDir(path).filePath(QStringLiteral("unzip_res/7_1"))));
    // The package's content is the path it was created under. Wherever the file is found later,
    // its text tells which folder it came from.
    QFile package(QDir(path).filePath(QStringLiteral("zip_res/7_1.zip")));
    ASSERT_TRUE(package.open(QIODevice::WriteOnly));
    package.write(path.toUtf8());
    package.close();
    // The check is for a null string, not an empty one: an empty tenant code that is not null
    // would still get an archive.
    if (archivedTenant.isNull())
        return;
    const auto owner = userOf(qint64(1), archivedName, archivedTenant);
    // A recognisable value that a restored user can only have if this archive was read.
    owner->setTicket(QStringLiteral("tk-kept"));
    ASSERT_TRUE(ObjectArchiver::archiveToFile(QDir(path).filePath(UserModel::kUserInfoFileName), ObjectArchiver::archive(*owner)));
}

QString packageIn(const QString &folder)
{
    QFile package(QDir(folder).filePath(QStringLiteral("zip_res/7_1.zip")));
    // A package that cannot be opened gives an empty string, which never equals a folder path, so
    // a missing file fails the comparisons that use this.
    return package.open(QIODevice::ReadOnly) ? QString::fromUtf8(package.readAll()) : QString();
}

} // namespace

// Folders named before "_" was escaped move to their new names when the user comes back, with
// all they hold; only a folder that is provably the user's moves, and nothing is overwritten.
TEST_F(SessionTest, AFolderOfTheOldNameMovesOnceWhenItIsTheUsers)
{
    // The old name fits two users, tenant A_B with name C and tenant A with name B_C, so the name
    // alone cannot tell whose folder it is. The archive inside has to decide.
    const QString oldName = QStringLiteral("A_B_C");
    const QString newName = QStringLiteral("A%5FB_C");
    struct Case
    {
        const char *what;
        QString oldFolder;
        QString archivedTenant;
        QString archivedName;
        bool newFolderExists;
        bool moves;
    };
    // A move needs an archive whose tenant and name match the user, ignoring letter case, and no
    // folder under the new name yet. The second case also shows that the new name follows the user
    // asking, not the spelling of the old folder.
    const Case cases[] = {
        {"the user's own", oldName, QStringLiteral("A_B"), QStringLiteral("C"), false, true},
        {"the user's own, typed in another letter case", QStringLiteral("a_b_c"), QStringLiteral("a_b"), QStringLiteral("c"), false, true},
        {"the other split's", oldName, QStringLiteral("A"), QStringLiteral("B_C"), false, false},
        {"another user's archive", oldName, QStringLiteral("A_B"), QStringLiteral("D"), false, false},
        {"no archive to tell whose", oldName, QString(), QString(), false, false},
        {"the new folder is there already", oldName, QStringLiteral("A_B"), QStringLiteral("C"), true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A home for each case, so that folders left by one case cannot decide the outcome of the
        // next.
        TempHome home;
        const QString oldPath = home.file(c.oldFolder);
        const QString newPath = home.file(newName);
        makeFolder(oldPath, c.archivedTenant, c.archivedName);
        if (c.newFolderExists)
            makeFolder(newPath, QStringLiteral("A_B"), QStringLiteral("C"));
        const auto user = userOf(QVariant(), QStringLiteral("C"), QStringLiteral("A_B"));

        // As the start-up restores the last user: the folder is in place before it is read.
        const UserModel::Ptr restored = UserModel::getUserFromCacheWithUserThumb(user);
        if (c.moves) {
            EXPECT_FALSE(QFileInfo::exists(oldPath));
            // The text still names the old path although the file now lies under the new one,
            // which shows that the file itself was carried over.
            EXPECT_EQ(packageIn(newPath), oldPath) << "downloads come along";
            EXPECT_TRUE(QFileInfo(QDir(newPath).filePath(QStringLiteral("unzip_res/7_1"))).isDir());
            ASSERT_TRUE(restored);
            EXPECT_EQ(restored->ticket(), QStringLiteral("tk-kept"));
            EXPECT_EQ(user->userRootDir(), newPath);
        } else {
            EXPECT_EQ(packageIn(oldPath), oldPath) << "left as it was";
            if (c.newFolderExists)
                EXPECT_EQ(packageIn(newPath), newPath) << "never overwritten";
            else
                EXPECT_FALSE(QFileInfo::exists(newPath));
        }

        // Once: a later look changes nothing, and a folder of the old name made since stays.
        if (c.moves) {
            // With the new folder in place, this repeats the situation of the table's last case:
            // the old folder matches the user but has to stay where it is.
            makeFolder(oldPath, c.archivedTenant, c.archivedName);
            UserModel::getUserFromCacheWithUserThumb(user);
            EXPECT_TRUE(QFileInfo::exists(oldPath));
            EXPECT_EQ(packageIn(newPath), oldPath);
        }
    }
}

TEST_F(SessionTest, ALoginMovesTheFolderOfTheOldNameBeforeUsingIt)
{
    // A user of the back end whose tenant and name hold "_", for this test only.
    DevUser added = *server().state().findUser(QStringLiteral("T01"), QStringLiteral("li"));
    // The record is a copy of an existing user, so everything not changed here, such as what the
    // password is checked against, stays as it was for li.
    added.tenantCode = QStringLiteral("T_01");
    added.userName = QStringLiteral("li_lei");
    added.loggedInElsewhere = false;
    server().state().users.append(added);
    // The guard also runs when an ASSERT leaves the test early, so the added user does not stay
    // behind in the server's state.
    const auto removeAdded = qScopeGuard([this] {
        server().state().users.removeIf([](const DevUser &user) { return user.tenantCode == QLatin1String("T_01"); });
    });

    const QString oldPath = m_home.file(QStringLiteral("T_01_li_lei"));
    makeFolder(oldPath, QStringLiteral("T_01"), QStringLiteral("li_lei"));
    const UserModel::Ptr user = loggedIn(QStringLiteral("T_01"), QStringLiteral("li_lei"), QStringLiteral("123456"));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userRootDir(), m_home.file(QStringLiteral("T%5F01_li%5Flei")));
    // The package planted before the login is found in the folder the user now works in, so the
    // move came first and no empty folder was started under the new name.
    EXPECT_EQ(packageIn(user->userRootDir()), oldPath);
    EXPECT_FALSE(QFileInfo::exists(oldPath));
    logout(user);
}

TEST_F(SessionTest, AUserFolderThatLeadsOutsideRefusesTheLogin)
{
    QTemporaryDir elsewhere;
    // The link sits exactly where this user's folder would be, so anything written to the folder
    // would land in the other directory.
    ASSERT_TRUE(QFile::link(elsewhere.path(), m_home.file(QStringLiteral("T01_li"))));
    const auto outcome = login(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(outcome->error);
    EXPECT_FALSE(outcome->error->message.isEmpty());
    // The refusal comes before the login request is sent: the server has counted none.
    EXPECT_EQ(received(QStringLiteral("certification/center/login")), 0);
    EXPECT_FALSE(UserModel::currentUser()->isLogined());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    // Saving outside a login has to refuse as well. The directory is checked again afterwards
    // because this call, too, could have written through the link.
    EXPECT_FALSE(UserModel::currentUser()->save());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(SessionTest, OnlyTheCurrentUserPushesItsSessionHeaders)
{
    UserModel::Ptr handedToCourses;
    UserModel::Ptr handedToDownloads;
    // The hooks have to be in place before the first getOrCreateUser(), which already hands the
    // new user over. Each one keeps just the last user it was given.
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
    // The setters only store their values here, because this record has not been made current.
    for (const QVariantMap &headers : sessionHeaders())
        EXPECT_FALSE(headers.contains(QStringLiteral("ticket"))) << "a record that is not current touches no header";

    // The ticket, tenant id and tenant code were set before this call, so making the record
    // current has to push the stored values itself.
    UserModel::setCurrentUser(other);
    EXPECT_EQ(handedToCourses, other);
    EXPECT_EQ(handedToDownloads, other);
    // The flag of the replaced record is not cleared, so the flag alone does not tell which record
    // is current.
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
    // The record is current now, so its setters do reach the headers, and only the rule about
    // empty values keeps "tk-other" and "T07" there.
    other->setTenantCode(QString());
    for (const QVariantMap &headers : sessionHeaders()) {
        EXPECT_EQ(headers.value(QStringLiteral("ticket")).toString(), QStringLiteral("tk-other"));
        EXPECT_EQ(headers.value(QStringLiteral("tenant_code")).toString(), QStringLiteral("T07"));
    }

    // A module that was never counted reads as 0, and the counts are kept by module name, so
    // raising one leaves the other at 0.
    EXPECT_EQ(other->numberOfModuleUseTimes(QStringLiteral("ReportController")), 0);
    other->moduleUseTimesPlusOne(QStringLiteral("ReportController"));
    EXPECT_EQ(other->numberOfModuleUseTimes(QStringLiteral("ReportController")), 1);
    EXPECT_EQ(other->numberOfModuleUseTimes(QStringLiteral("OtherController")), 0);
}
