/*
 * Fetches the department figures of one month; setQueryDate has to run before start(), or
 * data_time goes out as a null string.
 */
#include "report/data/requests/DeptStudyStasticsReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/DeptStudyStaticsModel.h"

const ModelClass *DeptStudyStasticsReqInfo::responseInfoClass() const
{
    return ModelClass::of<DeptStudyStaticsModel>();
}

HttpManager *DeptStudyStasticsReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap DeptStudyStasticsReqInfo::makeParams()
{
    return {{QStringLiteral("data_time"), data_time}};
}

void DeptStudyStasticsReqInfo::setQueryDate(const QDateTime &date)
{
    // Day and time are dropped, so any two dates of a month ask for the same figures. An invalid
    // date gives an empty string.
    data_time = date.toString(QStringLiteral("yyyy-MM"));
}
