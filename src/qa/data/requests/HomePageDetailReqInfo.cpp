/*
 * Asks the account service for a user's profile. The Q&A base requests go to the training service,
 * so this one derives from HttpGetRequest and names its own manager.
 */
#include "qa/data/requests/HomePageDetailReqInfo.h"

#include "core/account/UserDetailResInfo.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

QString HomePageDetailReqInfo::requestPath() const
{
    return QStringLiteral("account/getHomePageDetailInfo");
}

const ModelClass *HomePageDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<UserDetailResInfo>();
}

HttpManager *HomePageDetailReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
