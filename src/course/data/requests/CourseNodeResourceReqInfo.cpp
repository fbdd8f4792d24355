/*
 * Fetches the courseware and practices of one node from `chapter/node/getNodeResource` through the
 * training manager, with CourseNodeResourceResInfo named as the class of the answer.
 */
#include "course/data/requests/CourseNodeResourceReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"

QString CourseNodeResourceReqInfo::requestPath() const
{
    return QStringLiteral("chapter/node/getNodeResource");
}

const ModelClass *CourseNodeResourceReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseNodeResourceResInfo>();
}

HttpManager *CourseNodeResourceReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
