/*
 * Searches announcements by keyword through the account manager, with the answer read as
 * AnnouncementSearchModel.
 */
#include "training/data/requests/AnnouncementSearchReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/AnnouncementSearchModel.h"

QString AnnouncementSearchReqInfo::requestPath() const
{
    return QStringLiteral("announcement/search");
}

const ModelClass *AnnouncementSearchReqInfo::responseInfoClass() const
{
    return ModelClass::of<AnnouncementSearchModel>();
}

HttpManager *AnnouncementSearchReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}

QVariantMap AnnouncementSearchReqInfo::makeParams()
{
    // Unlike in the plain announcement list, the cursor is a number and goes out on the first page
    // too, as 0.
    return {{QStringLiteral("page_count"), pageCount},
            {QStringLiteral("query"), keyword},
            {QStringLiteral("last_item_id"), lastItemId}};
}
