/*
 * Fetches a page of the courses the user has learned from `course/listLearned` through the
 * training manager, with CourseModel as the answer's class.
 */
#include "course/data/requests/CoursesLearnedReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/CourseModel.h"

QString CoursesLearnedReqInfo::requestPath() const
{
    return QStringLiteral("course/listLearned");
}

const ModelClass *CoursesLearnedReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseModel>();
}

HttpManager *CoursesLearnedReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
