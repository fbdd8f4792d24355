/*
 * Sends the request through the colleague circle's own HTTP manager and has the answer read
 * straight into a BlogIndexModel.
 */
#include "blog/data/requests/BlogIndexInfoReqInfo.h"

#include "blog/data/BlogIndexModel.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

const ModelClass *BlogIndexInfoReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogIndexModel>();
}

HttpManager *BlogIndexInfoReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrColleaguecircle();
}
