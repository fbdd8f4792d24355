#include "home/data/requests/AdReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "home/data/AdModel.h"

#include <QPointer>

namespace {

// The account manager's short-fused twin. It lives as a child of the account manager, so it
// goes when the managers are made afresh (another environment, another base address); its
// headers follow the account manager's at every use, so the session's ticket goes along.
HttpManager *startupAdHttpManager()
{
    static QPointer<HttpManager> twin;
    HttpManager *account = AppEnvironment::httpMgrAccount();
    if (!account)
        return nullptr;
    if (!twin || twin->parent() != account) {
        twin = account->copy(account);
        twin->setTimeout(AdReqInfo::kStartupTimeout, QStringLiteral("advertisement/get"));
    }
    twin->httpHeaderInfo() = account->httpHeaderInfo();
    return twin;
}

} // namespace

AdReqInfo::AdReqInfo()
{
    setUseCache(false);
}

const ModelClass *AdReqInfo::responseInfoClass() const
{
    return ModelClass::of<AdModel>();
}

HttpManager *AdReqInfo::httpManager() const
{
    if (type == kStartupType)
        return startupAdHttpManager();
    return AppEnvironment::httpMgrAccount();
}
