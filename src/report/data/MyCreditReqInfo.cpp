/*
 * Names the response model and the training service's HTTP manager for the credits request,
 * keeping both includes out of the header.
 */
#include "report/data/MyCreditReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/MyCreditResInfo.h"

const ModelClass *MyCreditReqInfo::responseInfoClass() const
{
    return ModelClass::of<MyCreditResInfo>();
}

HttpManager *MyCreditReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
