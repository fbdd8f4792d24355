/*
 * Remembers which users logged in and out, in two lists with the most recent first. The first
 * usersManager() call reads them from the archive and keeps that instance until reset(). Adding
 * and removing change memory only, so save() must follow for a change to survive a restart.
 */
#include "core/session/UsersManager.h"

#include "core/model/ObjectArchiver.h"
#include "platform/AppPaths.h"
#include "platform/PropertyList.h"

LUMORA_REGISTER_MODEL(UsersManager)

namespace {

UsersManager::Ptr &usersSlot()
{
    static UsersManager::Ptr manager;
    return manager;
}

void moveToFront(QList<UserModel::Ptr> &users, const UserModel::Ptr &user)
{
    if (!user)
        return;
    // Dropping the equal entry first lets the newer record replace it: adding B to A, B, C gives
    // B, A, C. A record without user id, user name or tenant code matches nothing and displaces no
    // entry.
    users.removeIf([&user](const UserModel::Ptr &listed) { return user->isEqual(listed.get()); });
    users.prepend(user);
}

// The list as read: no empty entries, and no secret an older archive may still hold.
void scrub(QList<UserModel::Ptr> &users)
{
    // Must precede the loop, which dereferences each entry.
    users.removeAll(nullptr);
    for (const UserModel::Ptr &user : users) {
        user->password.clear();
        user->setTicket(QString());
    }
}

} // namespace

UsersManager::Ptr UsersManager::usersManager()
{
    if (!usersSlot()) {
        auto manager = create();
        if (const auto archive = ObjectArchiver::readFile(filePath())) {
            ObjectArchiver::unarchive(*archive, *manager);
            scrub(manager->usersLogined);
            scrub(manager->usersLogouted);
        }
        usersSlot() = manager;
    }
    return usersSlot();
}

void UsersManager::reset()
{
    // The next usersManager() call builds a new instance from the file, without unsaved changes.
    usersSlot().reset();
}

QString UsersManager::filePath()
{
    return AppPaths::documentsFile(QStringLiteral("UsersManager.plist"));
}

void UsersManager::addLoginUser(const UserModel::Ptr &user)
{
    moveToFront(usersLogined, user);
}

void UsersManager::addLogoutUer(const UserModel::Ptr &user)
{
    moveToFront(usersLogouted, user);
}

void UsersManager::removeLogoutUser(const UserModel::Ptr &user)
{
    if (!user)
        return;
    usersLogouted.removeIf([&user](const UserModel::Ptr &listed) { return user->isEqual(listed.get()); });
}

UserModel::Ptr UsersManager::recentlyLoginedUser() const
{
    return usersLogined.isEmpty() ? nullptr : usersLogined.first();
}

UserModel::Ptr UsersManager::recentlyLogoutedUser() const
{
    return usersLogouted.isEmpty() ? nullptr : usersLogouted.first();
}

bool UsersManager::save() const
{
    // Listed records are shared with the callers, so their secrets are left out while writing
    // rather than cleared in memory.
    ObjectArchiver::Options options;
    // The lists name users; the session itself lives only in the user's own archive.
    options.excludedKeys = {QStringLiteral("password"), QStringLiteral("ticket")};
    return ObjectArchiver::archiveToFile(filePath(), ObjectArchiver::archive(*this, options), PropertyList::ownerOnly);
}
