#pragma once

#include "core/session/UserModel.h"

#include <QList>

// The users who logged in and the users who logged out, most recent first, one entry per user
// (users compare as UserModel::isEqual does), archived to UsersManager.plist in the documents
// folder. The archive carries neither passwords nor tickets.
class UsersManager : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(UsersManager)
    Q_PROPERTY(QList<UserModel::Ptr> usersLogined MEMBER usersLogined)
    Q_PROPERTY(QList<UserModel::Ptr> usersLogouted MEMBER usersLogouted)

public:
    QList<UserModel::Ptr> usersLogined;
    QList<UserModel::Ptr> usersLogouted;

    // Read from the archive on first use; empty lists when it is missing or unreadable.
    static Ptr usersManager();
    // Drops the shared instance so the next use reads the archive again (tests).
    static void reset();
    static QString filePath();

    // Moves the user to the front of its list, replacing an equal record.
    void addLoginUser(const UserModel::Ptr &user);
    void addLogoutUer(const UserModel::Ptr &user);
    void removeLogoutUser(const UserModel::Ptr &user);
    UserModel::Ptr recentlyLoginedUser() const;
    UserModel::Ptr recentlyLogoutedUser() const;

    // Replaces the archive in one step, owner-only; whether it succeeded.
    bool save() const;
};
