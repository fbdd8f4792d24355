/*
 * Switches the cache off for the version request, names the record its answer is read into and
 * picks the version service's HTTP manager.
 */
#include "core/update/CheckUpdateReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "core/update/CheckUpdateResInfo.h"

CheckUpdateReqInfo::CheckUpdateReqInfo()
{
    setUseCache(false);
}

const ModelClass *CheckUpdateReqInfo::responseInfoClass() const
{
    return ModelClass::of<CheckUpdateResInfo>();
}

HttpManager *CheckUpdateReqInfo::httpManager() const
{
    return AppEnvironment::httpVersion();
}
