/*
 * Sends derived requests to the account service unless they override httpManager themselves.
 */
#include "mine/data/requests/AccountGetRequest.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

HttpManager *AccountGetRequest::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
