/*
 * Sends a course status to `course/updateStatus` through the training manager; the null response
 * class names no model for the answer.
 */
#include "course/data/requests/CourseUpdateStatusReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

QString CourseUpdateStatusReqInfo::requestPath() const
{
    return QStringLiteral("course/updateStatus");
}

const ModelClass *CourseUpdateStatusReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *CourseUpdateStatusReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
