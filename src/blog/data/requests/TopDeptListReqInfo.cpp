/*
 * Sends the top department query through the account HTTP manager, with DeptListResInfo as the
 * response class.
 */
#include "blog/data/requests/TopDeptListReqInfo.h"

#include "blog/data/requests/DeptListResInfo.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

const ModelClass *TopDeptListReqInfo::responseInfoClass() const
{
    return ModelClass::of<DeptListResInfo>();
}

HttpManager *TopDeptListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
