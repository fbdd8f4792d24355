#include "core/account/UserCustomFieldReqInfo.h"

#include "core/account/UserCustomFieldResInfo.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

UserCustomFieldReqInfo::UserCustomFieldReqInfo()
{
    // Captions belong to the tenant of the moment, never to a cached answer.
    setUseCache(false);
}

QString UserCustomFieldReqInfo::requestPath() const
{
    return QStringLiteral("customizeddisplay/get");
}

const ModelClass *UserCustomFieldReqInfo::responseInfoClass() const
{
    return ModelClass::of<UserCustomFieldResInfo>();
}

HttpManager *UserCustomFieldReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
