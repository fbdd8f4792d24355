#include "course/data/requests/CourseCollectReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

CourseCollectReqInfo::CourseCollectReqInfo()
{
    // It changes something on the server: never answered from the cache.
    setUseCache(false);
}

QString CourseCollectReqInfo::requestPath() const
{
    return QStringLiteral("course/insertFavorite");
}

const ModelClass *CourseCollectReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *CourseCollectReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
