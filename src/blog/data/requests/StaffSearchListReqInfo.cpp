/*
 * Searches staff through the account HTTP manager with a parameter map built here; StaffModel is
 * the response class.
 */
#include "blog/data/requests/StaffSearchListReqInfo.h"

#include "blog/data/StaffModel.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

const ModelClass *StaffSearchListReqInfo::responseInfoClass() const
{
    return ModelClass::of<StaffModel>();
}

HttpManager *StaffSearchListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}

QVariantMap StaffSearchListReqInfo::makeParams()
{
    QVariantMap params{{QStringLiteral("staff_name"), staffName}, {QStringLiteral("page_count"), pageCount}};
    // Tests presence, not value: an unset cursor leaves the key out, while a cursor of 0 is sent.
    if (lastItemId)
        params.insert(QStringLiteral("last_item_id"), *lastItemId);
    return params;
}
