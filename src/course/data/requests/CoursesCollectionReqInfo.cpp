/*
 * Fetches a page of the user's favourite courses from `course/listFavorite` through the training
 * manager, with CourseModel named as the class of the answer.
 */
#include "course/data/requests/CoursesCollectionReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/CourseModel.h"

QString CoursesCollectionReqInfo::requestPath() const
{
    return QStringLiteral("course/listFavorite");
}

const ModelClass *CoursesCollectionReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseModel>();
}

HttpManager *CoursesCollectionReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
