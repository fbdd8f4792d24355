/*
 * Describes the avatar change as a path on the account service with no answer model, so no typed
 * record is built.
 */
#include "core/account/UpdateAvatarReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

QString UpdateAvatarReqInfo::requestPath() const
{
    return QStringLiteral("account/updatePhoto");
}

const ModelClass *UpdateAvatarReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *UpdateAvatarReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
