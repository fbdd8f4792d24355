/*
 * Searches courses by keyword with an id cursor; hits are read as OpenCourseNewModel, the row type
 * of the newest list.
 */
#include "training/data/requests/OpenCourseSearchReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/OpenCourseNewModel.h"

OpenCourseSearchReqInfo::OpenCourseSearchReqInfo()
{
    setUseCache(false);
}

QString OpenCourseSearchReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/search");
}

const ModelClass *OpenCourseSearchReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCourseNewModel>();
}

HttpManager *OpenCourseSearchReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap OpenCourseSearchReqInfo::makeParams()
{
    // No value is left out: the first page sends last_item_id 0, and an empty keyword goes out as
    // it is.
    return {{QStringLiteral("query"), query},
            {QStringLiteral("last_item_id"), last_item_id},
            {QStringLiteral("page_count"), page_count}};
}
