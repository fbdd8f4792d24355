#include "core/account/UserSigninReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

UserSigninReqInfo::UserSigninReqInfo()
{
    // It changes the user's record on the server, so it never answers from the cache.
    setUseCache(false);
}

QString UserSigninReqInfo::requestPath() const
{
    return QStringLiteral("account/signin");
}

const ModelClass *UserSigninReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *UserSigninReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
