/*
 * Asks for a page of the user's courses, building the parameters by hand so that two of them can
 * be left out.
 */
#include "course/data/requests/CourseListReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/CourseModel.h"
#include "course/data/requests/JoinedList.h"

QString CourseListReqInfo::requestPath() const
{
    return QStringLiteral("course/list");
}

const ModelClass *CourseListReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseModel>();
}

HttpManager *CourseListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap CourseListReqInfo::makeParams()
{
    QVariantMap params{{QStringLiteral("page_count"), page_count}, {QStringLiteral("last_item_id"), last_item_id}};
    // A set but empty list still sends `status`, with an empty text.
    if (status)
        params.insert(QStringLiteral("status"), joinedList(*status));
    // Tests null, not empty: a non-null empty string is still sent.
    if (!course_type_code.isNull())
        params.insert(QStringLiteral("course_type_code"), course_type_code);
    return params;
}
