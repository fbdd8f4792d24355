/*
 * Sends the typed name as staff_name; ReportManager::searchStaffByName reads the answer as a list
 * of StaffLoginModel.
 */
#include "report/data/requests/StaffSearchReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/StaffLoginModel.h"

const ModelClass *StaffSearchReqInfo::responseInfoClass() const
{
    return ModelClass::of<StaffLoginModel>();
}

HttpManager *StaffSearchReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap StaffSearchReqInfo::makeParams()
{
    return {{QStringLiteral("staff_name"), staffName}};
}
