/*
 * Fetches recommendations as OpenCourseModel, the type the guess-you-like batch uses as well.
 */
#include "training/data/requests/OpenCourseRecommendReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/OpenCourseModel.h"

OpenCourseRecommendReqInfo::OpenCourseRecommendReqInfo()
{
    // The request adds no parameters to tell calls apart, so a stored answer would repeat earlier
    // recommendations.
    setUseCache(false);
}

QString OpenCourseRecommendReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/recommend");
}

const ModelClass *OpenCourseRecommendReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCourseModel>();
}

HttpManager *OpenCourseRecommendReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
