/*
 * Fetches the tree as a single DepartmentTreeModel, which ReportManager then reads from the
 * response and keeps.
 */
#include "report/data/requests/DepartmentTreeReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/DepartmentTreeModel.h"

const ModelClass *DepartmentTreeReqInfo::responseInfoClass() const
{
    return ModelClass::of<DepartmentTreeModel>();
}

HttpManager *DepartmentTreeReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap DepartmentTreeReqInfo::makeParams()
{
    // Nothing narrows the request, so the base class's parameters are not used either.
    return {};
}
