/*
 * Describes the GET for one page of the training service's course search: where it goes, what it
 * carries and that the rows are read as CourseModel.
 */
#include "downloads/data/CourseSearchReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/CourseModel.h"

QString CourseSearchReqInfo::requestPath() const
{
    return QStringLiteral("course/search");
}

const ModelClass *CourseSearchReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseModel>();
}

HttpManager *CourseSearchReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap CourseSearchReqInfo::makeParams()
{
    // All three go out on every call, so the first page sends last_item_id 0 rather than leaving
    // it out.
    return {{QStringLiteral("page_count"), page_count},
            {QStringLiteral("last_item_id"), last_item_id},
            {QStringLiteral("query"), query}};
}
