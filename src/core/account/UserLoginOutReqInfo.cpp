#include "core/account/UserLoginOutReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

UserLoginOutReqInfo::UserLoginOutReqInfo()
{
    // It changes the session on the server, so it never answers from the cache.
    setUseCache(false);
}

QString UserLoginOutReqInfo::requestPath() const
{
    return QStringLiteral("certification/center/logout");
}

const ModelClass *UserLoginOutReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *UserLoginOutReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
