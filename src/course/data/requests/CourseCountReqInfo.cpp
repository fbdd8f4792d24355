/*
 * Describes the course-count call, which joins the wanted statuses into one parameter and names no
 * answer model.
 */
#include "course/data/requests/CourseCountReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/requests/JoinedList.h"

QString CourseCountReqInfo::requestPath() const
{
    return QStringLiteral("course/count");
}

const ModelClass *CourseCountReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *CourseCountReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap CourseCountReqInfo::makeParams()
{
    // `status` is not a declared property, so the parameter is built by hand here.
    return {{QStringLiteral("status"), joinedList(status)}};
}
