/*
 * Sends the department query through the account HTTP manager instead of the inherited one, and
 * names StaffAndDepartmentResInfo as response class.
 */
#include "blog/data/requests/StaffAndDepartmentReqInfo.h"

#include "blog/data/requests/StaffAndDepartmentResInfo.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

const ModelClass *StaffAndDepartmentReqInfo::responseInfoClass() const
{
    return ModelClass::of<StaffAndDepartmentResInfo>();
}

HttpManager *StaffAndDepartmentReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
