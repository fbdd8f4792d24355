/*
 * Sends the announcement's id as a GET through the account manager rather than the training one,
 * and asks for no typed reply.
 */
#include "training/data/requests/ReadAnnouncementReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

ReadAnnouncementReqInfo::ReadAnnouncementReqInfo()
{
    // Set at construction, so it holds before the caller has filled in the id.
    setUseCache(false);
}

QString ReadAnnouncementReqInfo::requestPath() const
{
    return QStringLiteral("announcement/readAnnouncement");
}

const ModelClass *ReadAnnouncementReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *ReadAnnouncementReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}

QVariantMap ReadAnnouncementReqInfo::makeParams()
{
    return {{QStringLiteral("announcement_id"), announcement_id}};
}
