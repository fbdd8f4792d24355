/*
 * Sends the password change to the account service and reads the answer as a CommonResInfo.
 */
#include "core/account/UserChangePwdReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/QZHttpManager.h"

QString UserChangePwdReqInfo::requestPath() const
{
    return QStringLiteral("account/changePass");
}

const ModelClass *UserChangePwdReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommonResInfo>();
}

HttpManager *UserChangePwdReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}

QVariantMap UserChangePwdReqInfo::makeParams()
{
    // Neither password is declared as a property, so this map is what names them for the body.
    return {{QStringLiteral("new_pass"), pass_new}, {QStringLiteral("old_pass"), pass_old}};
}
