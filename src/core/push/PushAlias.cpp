/*
 * Binds the current user's id as a push alias after a delay and removes the aliases of users who
 * logged out. Removal works as a chain: each confirmed removal drops that user from the list and
 * starts the next one, while a failure or an empty list ends it. A counter shared by all chains
 * limits the attempts until resetAttempts is called.
 */
#include "core/push/PushAlias.h"

#include "core/session/UserModel.h"
#include "core/session/UsersManager.h"
#include "platform/PravixClient.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

qint64 g_attempts = 0;
int g_bindDelay = 1000;

QString aliasOf(const UserModel::Ptr &user)
{
    // An empty result means there is nothing to bind or remove; both callers stop on it.
    return user && user->userId.isValid() ? QString::number(user->userId.toLongLong()) : QString();
}

} // namespace

namespace PushAlias {

void setBindDelay(int milliseconds)
{
    g_bindDelay = milliseconds;
}

QString aliasType()
{
    const UserModel::Ptr user = UserModel::currentUser();
    return user ? user->tenantCode() : QString();
}

void addAlias(const QString &alias)
{
    PravixClient::shared()->addAlias(alias, aliasType());
}

void bindPushingDevice()
{
    const QString alias = aliasOf(UserModel::currentUser());
    if (alias.isEmpty())
        return;
    QTimer::singleShot(g_bindDelay, PravixClient::shared(), [alias] { addAlias(alias); });
}

void resetAttempts()
{
    g_attempts = 0;
}

qint64 attempts()
{
    return g_attempts;
}

void UnbindPushingDevice()
{
    // The old value is compared: calls that find 0, 1, 2 or 3 go on, the fifth finds 4 and stops.
    // A call that finds no user to remove counts as well.
    if (g_attempts++ > 3)
        return;
    const UserModel::Ptr leaving = UsersManager::usersManager()->recentlyLogoutedUser();
    const QString alias = aliasOf(leaving);
    if (alias.isEmpty())
        return;
    // The alias was added with the leaving user's own tenant code.
    PravixClient::shared()->removeAlias(alias, leaving->tenantCode(), [leaving](bool failed) {
        if (failed)
            return;
        // The user leaves the list before the next round looks for the most recent one; otherwise
        // the same alias could be removed again.
        UsersManager::usersManager()->removeLogoutUser(leaving);
        UnbindPushingDevice();
    });
}

void userDidLogin(const std::shared_ptr<UserModel> &user)
{
    // Comes before the unbinding, which would otherwise find this user in the list and remove the
    // alias about to be bound.
    if (user)
        UsersManager::usersManager()->removeLogoutUser(user);
    UnbindPushingDevice();
    bindPushingDevice();
}

} // namespace PushAlias
