/*
 * Fetches the centre's page in one request, read as OpenCoursePageModel. It adds no parameters and
 * keeps the default cache setting.
 */
#include "training/data/requests/OpenCoursePageReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/OpenCoursePageModel.h"

QString OpenCoursePageReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/index");
}

const ModelClass *OpenCoursePageReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCoursePageModel>();
}

HttpManager *OpenCoursePageReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
