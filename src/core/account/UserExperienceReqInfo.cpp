/*
 * Fetches the level and coin record from the account service and names UserExperienceResInfo as
 * the model the answer is read into.
 */
#include "core/account/UserExperienceReqInfo.h"

#include "core/account/UserExperienceResInfo.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

QString UserExperienceReqInfo::requestPath() const
{
    return QStringLiteral("account/getBaseData");
}

const ModelClass *UserExperienceReqInfo::responseInfoClass() const
{
    return ModelClass::of<UserExperienceResInfo>();
}

HttpManager *UserExperienceReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
