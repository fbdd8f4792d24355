/*
 * Turns the day items into the JSON array that is posted as the request body, and selects the
 * account service's HTTP manager.
 */
#include "report/data/LoginStatisticsReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/model/JRNJSONAdapter.h"
#include "core/net/QZHttpManager.h"

void LoginStatisticsReqInfo::setStatistics(const QList<LoginStatisticsItem::Ptr> &items)
{
    // Starts afresh, so a second call replaces the earlier days.
    m_statistics = QJsonArray();
    for (const LoginStatisticsItem::Ptr &item : items)
        m_statistics.append(JRNJSONAdapter::JSONDictionaryFromModel(*item));
}

HttpManager *LoginStatisticsReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
