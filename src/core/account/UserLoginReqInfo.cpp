/*
 * Sends the login to the account service and names UserLoginResponseInfo, which holds the ticket
 * and the tenant id, as the answer model.
 */
#include "core/account/UserLoginReqInfo.h"

#include "core/account/UserLoginResponseInfo.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

QString UserLoginReqInfo::requestPath() const
{
    return QStringLiteral("certification/center/login");
}

const ModelClass *UserLoginReqInfo::responseInfoClass() const
{
    return ModelClass::of<UserLoginResponseInfo>();
}

HttpManager *UserLoginReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
