/*
 * Fetches the list of course types from `course/listCourseType` through the training manager, with
 * CourseTypeModel named as the class of the answer.
 */
#include "course/data/requests/CourseTypeReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/CourseTypeModel.h"

QString CourseTypeReqInfo::requestPath() const
{
    return QStringLiteral("course/listCourseType");
}

const ModelClass *CourseTypeReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseTypeModel>();
}

HttpManager *CourseTypeReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
