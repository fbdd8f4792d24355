#pragma once

#include <QString>

#include <memory>

class UserModel;

// The alias under which the push service reaches the logged-in user: the user id as decimal
// text, typed by the tenant code. Aliases of users who logged out are removed one after the
// other, at most four attempts between two returns to the foreground.
namespace PushAlias {

// Adds the current user's alias one second from now.
void bindPushingDevice();
void addAlias(const QString &alias);
// The current user's tenant code; null without a current user.
QString aliasType();
// Removes the aliases of logged-out users, most recent first, while the service confirms.
void UnbindPushingDevice();
// Called on every return to the foreground.
void resetAttempts();
qint64 attempts();

// A login: the user's own fresh alias is never removed, then the others go and the user's
// alias is bound.
void userDidLogin(const std::shared_ptr<UserModel> &user);

// The delay before an alias is added (tests shorten it).
void setBindDelay(int milliseconds);

} // namespace PushAlias
