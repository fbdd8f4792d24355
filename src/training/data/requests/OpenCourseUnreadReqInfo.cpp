/*
 * A GET to the training manager that adds no parameters; the null model class means the reply is
 * not turned into a typed object.
 */
#include "training/data/requests/OpenCourseUnreadReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

QString OpenCourseUnreadReqInfo::requestPath() const
{
    return QStringLiteral("/examcoursetask/count/unread");
}

const ModelClass *OpenCourseUnreadReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *OpenCourseUnreadReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
