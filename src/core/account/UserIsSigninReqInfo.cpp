/*
 * Asks the account service whether today's sign-in is done, with the cache switched off on
 * construction and no answer model, so the caller reads the JSON itself.
 */
#include "core/account/UserIsSigninReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

UserIsSigninReqInfo::UserIsSigninReqInfo()
{
    // Today's state, never yesterday's cached one.
    setUseCache(false);
}

QString UserIsSigninReqInfo::requestPath() const
{
    return QStringLiteral("account/isTodaySignin");
}

const ModelClass *UserIsSigninReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *UserIsSigninReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
