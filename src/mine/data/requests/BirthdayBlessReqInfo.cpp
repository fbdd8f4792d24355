/*
 * Picks the account service itself, since a POST request cannot inherit AccountGetRequest's
 * choice.
 */
#include "mine/data/requests/BirthdayBlessReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

HttpManager *BirthdayBlessReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
