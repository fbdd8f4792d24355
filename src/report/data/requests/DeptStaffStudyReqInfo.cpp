/*
 * Adds the department and the cursor to the paging parameters of ListReqInfo.
 */
#include "report/data/requests/DeptStaffStudyReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/StaffStudyModel.h"

const ModelClass *DeptStaffStudyReqInfo::responseInfoClass() const
{
    return ModelClass::of<StaffStudyModel>();
}

HttpManager *DeptStaffStudyReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap DeptStaffStudyReqInfo::makeParams()
{
    // Start from the base map, or its parameters would be lost.
    QVariantMap params = ListReqInfo::makeParams();
    params.insert(QStringLiteral("department_id"), departmentId);
    // After pages of 20 and 15 rows the next request carries 35.
    params.insert(QStringLiteral("last_item_id"), lastItemId);
    return params;
}
