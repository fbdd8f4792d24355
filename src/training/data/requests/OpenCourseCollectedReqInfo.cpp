/*
 * Lists the favourites through the training manager as OpenCourseCollectedModel, the type the add
 * and remove requests also read.
 */
#include "training/data/requests/OpenCourseCollectedReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/OpenCourseCollectedModel.h"

QString OpenCourseCollectedReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/favor/list");
}

const ModelClass *OpenCourseCollectedReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCourseCollectedModel>();
}

HttpManager *OpenCourseCollectedReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap OpenCourseCollectedReqInfo::makeParams()
{
    // The cursor is sent on each page, so the first one carries last_item_id 0.
    return {{QStringLiteral("page_count"), page_count}, {QStringLiteral("last_item_id"), last_item_id}};
}
