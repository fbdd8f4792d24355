/*
 * Decodes into the same StaffLoginModel as DeptStaffReqInfo and sends the same parameter; the path
 * is what makes this the variant with login data.
 */
#include "report/data/requests/DepStafffLoginInfoReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/StaffLoginModel.h"

const ModelClass *DepStafffLoginInfoReqInfo::responseInfoClass() const
{
    return ModelClass::of<StaffLoginModel>();
}

HttpManager *DepStafffLoginInfoReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap DepStafffLoginInfoReqInfo::makeParams()
{
    return {{QStringLiteral("department_id"), departmentId}};
}
