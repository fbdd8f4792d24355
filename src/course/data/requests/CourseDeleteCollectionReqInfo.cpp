/*
 * Builds the request that drops courses from the favourites and sends it through the training
 * manager. The ids travel as one joined `course_id` text made in makeParams, and the null response
 * class names no model for the answer.
 */
#include "course/data/requests/CourseDeleteCollectionReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/requests/JoinedList.h"

CourseDeleteCollectionReqInfo::CourseDeleteCollectionReqInfo()
{
    // It changes something on the server: never answered from the cache.
    setUseCache(false);
}

QString CourseDeleteCollectionReqInfo::requestPath() const
{
    return QStringLiteral("course/deleteFavorite");
}

const ModelClass *CourseDeleteCollectionReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *CourseDeleteCollectionReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap CourseDeleteCollectionReqInfo::makeParams()
{
    return {{QStringLiteral("course_id"), joinedList(course_id)}};
}
