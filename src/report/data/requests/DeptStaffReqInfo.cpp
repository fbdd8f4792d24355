/*
 * Lists a department's employees as StaffLoginModel records, the type that the staff search and
 * the login listing use too.
 */
#include "report/data/requests/DeptStaffReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/StaffLoginModel.h"

const ModelClass *DeptStaffReqInfo::responseInfoClass() const
{
    return ModelClass::of<StaffLoginModel>();
}

HttpManager *DeptStaffReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap DeptStaffReqInfo::makeParams()
{
    return {{QStringLiteral("department_id"), departmentId}};
}
