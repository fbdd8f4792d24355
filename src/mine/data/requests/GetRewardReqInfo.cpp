/*
 * Chooses the account service here because the class derives directly from HttpPostRequest.
 */
#include "mine/data/requests/GetRewardReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

HttpManager *GetRewardReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
