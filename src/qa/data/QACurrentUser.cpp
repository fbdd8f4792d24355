/*
 * Reads the signed-in user's id anew at each call, so a change of account shows at once.
 */
#include "qa/data/QACurrentUser.h"

#include "core/session/UserModel.h"

namespace QACurrentUser {

QString idText()
{
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user)
        return QString();
    // A profile whose id is still empty counts as no profile.
    if (user->userDetail && !user->userDetail->user_id.toString().isEmpty())
        return user->userDetail->user_id.toString();
    return user->userId.toString();
}

qint64 idNumber()
{
    // toLongLong gives 0 for empty or non-decimal text.
    return idText().toLongLong();
}

} // namespace QACurrentUser
