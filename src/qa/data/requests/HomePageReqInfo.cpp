/*
 * Fetches a user's home page summary as a HomePageModel from the account service, naming its own
 * manager because QAGetRequest would pick the training service.
 */
#include "qa/data/requests/HomePageReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "qa/data/HomePageModel.h"

QString HomePageReqInfo::requestPath() const
{
    return QStringLiteral("account/getHomePageInfo");
}

const ModelClass *HomePageReqInfo::responseInfoClass() const
{
    return ModelClass::of<HomePageModel>();
}

HttpManager *HomePageReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
