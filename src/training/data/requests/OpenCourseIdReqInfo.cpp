/*
 * Common part of the requests about one course: cache off, training manager, and the id as the
 * sole parameter.
 */
#include "training/data/requests/OpenCourseIdReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

OpenCourseIdReqInfo::OpenCourseIdReqInfo()
{
    setUseCache(false);
}

HttpManager *OpenCourseIdReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap OpenCourseIdReqInfo::makeParams()
{
    return {{QStringLiteral("course_id"), course_id}};
}
