/*
 * Asks for one page of announcements through the account manager, with the answer read as
 * AnnouncementModel.
 */
#include "training/data/requests/AnnouncementReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/AnnouncementModel.h"

QString AnnouncementReqInfo::requestPath() const
{
    return QStringLiteral("announcement/getAnnouncements");
}

const ModelClass *AnnouncementReqInfo::responseInfoClass() const
{
    return ModelClass::of<AnnouncementModel>();
}

HttpManager *AnnouncementReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}

QVariantMap AnnouncementReqInfo::makeParams()
{
    QVariantMap params{{QStringLiteral("page_count"), page_count}};
    // A null and an empty cursor both mean the first page, so the key is left out for either.
    if (!last_item_id.isEmpty())
        params.insert(QStringLiteral("last_item_id"), last_item_id);
    return params;
}
