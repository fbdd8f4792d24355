/*
 * Base for the lists paged by time, such as the viewing history; subclasses add path and model.
 */
#include "training/data/requests/OpenCourseTimePageReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

HttpManager *OpenCourseTimePageReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

bool OpenCourseTimePageReqInfo::isContinuationPage()
{
    // A non-null time marks a later page by itself; without one the base class decides.
    return !last_item_time.isNull() || HttpGetRequest::isContinuationPage();
}

QVariantMap OpenCourseTimePageReqInfo::makeParams()
{
    QVariantMap params{{QStringLiteral("page_count"), page_count}};
    // Uses the same null test as isContinuationPage; keep the two in step.
    if (!last_item_time.isNull())
        params.insert(QStringLiteral("last_item_time"), last_item_time);
    return params;
}
