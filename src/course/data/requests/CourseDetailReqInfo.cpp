/*
 * Asks for one course at `course/getInfo` through the training manager and names CourseModel as
 * the class of the answer.
 */
#include "course/data/requests/CourseDetailReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/CourseModel.h"

QString CourseDetailReqInfo::requestPath() const
{
    return QStringLiteral("course/getInfo");
}

const ModelClass *CourseDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseModel>();
}

HttpManager *CourseDetailReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
