/*
 * Fetches the profile from the account service and names UserDetailResInfo as the answer model,
 * whose transformers settle the sex, flag and id fields.
 */
#include "core/account/UserDetailReqInfo.h"

#include "core/account/UserDetailResInfo.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

QString UserDetailReqInfo::requestPath() const
{
    return QStringLiteral("account/getLoginInfo");
}

const ModelClass *UserDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<UserDetailResInfo>();
}

HttpManager *UserDetailReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
