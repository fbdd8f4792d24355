/*
 * Checks that the push aliases of logged out users are removed and that a login binds the new
 * user's alias. PushAlias takes its work from the usersLogouted list in UsersManager and sends it
 * to the shared PravixClient, whose recorded calls the tests inspect. One removal leads to the
 * next, so a test has to call settle() before it counts anything. All of this state is shared by
 * the whole process, which is why the fixture resets it around each test.
 */
#include "common/TestSupport.h"

#include "core/push/PushAlias.h"
#include "core/session/UserModel.h"
#include "core/session/UsersManager.h"
#include "platform/PravixClient.h"

#include <gtest/gtest.h>

namespace {

UserModel::Ptr user(qint64 id, const QString &tenant)
{
    auto record = UserModel::create();
    record->userId = id;
    record->username = QStringLiteral("u%1").arg(id);
    record->setTenantCode(tenant);
    return record;
}

class PushAliasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UsersManager::reset();
        UserModel::setCurrentUser(nullptr);
        // The count of attempts outlives a single call, so what one test used up would shorten the
        // chain in the next.
        PushAlias::resetAttempts();
        // A short delay keeps the login test quick, and TearDown puts 1000 back.
        PushAlias::setBindDelay(10);
        PravixClient::shared()->clearCalls();
    }
    void TearDown() override
    {
        PushAlias::setBindDelay(1000);
        UserModel::setCurrentUser(nullptr);
        UsersManager::reset();
    }

    // Waits until the chain of removals has stopped.
    void settle()
    {
        // Starting at -1 makes the loop run at least once, even with no calls recorded. It ends
        // when a whole wait brings no further call.
        int last = -1;
        while (last != int(client()->calls().size())) {
            last = int(client()->calls().size());
            waitUntil([&] { return int(client()->calls().size()) > last; }, 100);
        }
    }

    static PravixClient *client() { return PravixClient::shared(); }
    TempHome home;
};

} // namespace

TEST_F(PushAliasTest, RemovesLoggedOutUsersInAChainOfAtMostFourAttempts)
{
    // The tenant code alternates with the id: user 7 gets 7 % 2 + 1 = 2 and so T02, user 6 gets
    // T01.
    for (qint64 id = 1; id <= 7; ++id)
        UsersManager::usersManager()->addLogoutUer(user(id, QStringLiteral("T0%1").arg(id % 2 + 1)));
    PushAlias::UnbindPushingDevice();
    settle();
    const QList<PravixClient::Call> &calls = client()->calls();
    // Seven users are waiting but the chain stops after four attempts, which leaves three. The
    // first alias removed is 7, so the user added last goes first.
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls.first().arguments.value("alias").toString(), QStringLiteral("7"));
    EXPECT_EQ(calls.first().arguments.value("type").toString(), QStringLiteral("T02"))
        << "removed under the leaving user's own tenant code";
    EXPECT_EQ(UsersManager::usersManager()->usersLogouted.size(), 3);

    // With the count reset, the three users left over fit within the four attempts.
    PushAlias::resetAttempts();
    PushAlias::UnbindPushingDevice();
    settle();
    EXPECT_TRUE(UsersManager::usersManager()->usersLogouted.isEmpty());
}

TEST_F(PushAliasTest, AFailedRemovalKeepsTheUserForTheNextCall)
{
    UsersManager::usersManager()->addLogoutUer(user(1, QStringLiteral("T01")));
    // The single removal is made to fail. The user must stay listed, as the list is all the next
    // call has to go by.
    client()->failNextAliasCalls(1);
    PushAlias::UnbindPushingDevice();
    settle();
    EXPECT_EQ(UsersManager::usersManager()->usersLogouted.size(), 1);
    PushAlias::UnbindPushingDevice();
    settle();
    EXPECT_TRUE(UsersManager::usersManager()->usersLogouted.isEmpty());
}

TEST_F(PushAliasTest, ALoginNeverRemovesTheUsersOwnFreshAliasAndBindsIt)
{
    // The same id and tenant are also added to the logged out list, as when a user logs out and
    // comes back. Removing that entry's alias would undo the binding made by this login.
    const UserModel::Ptr li = user(10001, QStringLiteral("T01"));
    UsersManager::usersManager()->addLogoutUer(user(10001, QStringLiteral("T01")));
    UsersManager::usersManager()->addLogoutUer(user(20001, QStringLiteral("T02")));
    UserModel::setCurrentUser(li);
    PushAlias::userDidLogin(li);
    // Binding happens after the delay, so the test waits for the addAlias call first and then lets
    // any removals finish.
    ASSERT_TRUE(waitUntil([] { return client()->callNames().contains(QStringLiteral("addAlias")); }));
    settle();
    QStringList removed;
    for (const PravixClient::Call &call : client()->calls()) {
        if (call.name == QLatin1String("removeAlias"))
            removed.append(call.arguments.value("alias").toString());
    }
    EXPECT_EQ(removed, QStringList{"20001"});
    // The client keeps each alias together with its type, joined as id@tenant.
    EXPECT_TRUE(client()->aliases().contains(QStringLiteral("10001@T01")));
}
