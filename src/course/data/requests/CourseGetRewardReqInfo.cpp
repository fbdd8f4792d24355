#include "course/data/requests/CourseGetRewardReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

CourseGetRewardReqInfo::CourseGetRewardReqInfo()
{
    // It changes something on the server: never answered from the cache.
    setUseCache(false);
}

QString CourseGetRewardReqInfo::requestPath() const
{
    return QStringLiteral("course/getCourseReward");
}

const ModelClass *CourseGetRewardReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *CourseGetRewardReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
