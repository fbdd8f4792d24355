/*
 * Shared base of the hottest and newest lists: subclasses supply path and model, this class the
 * manager and paging.
 */
#include "training/data/requests/OpenCourseCatalogReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

HttpManager *OpenCourseCatalogReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap OpenCourseCatalogReqInfo::makeParams()
{
    QVariantMap params{{QStringLiteral("page"), page}, {QStringLiteral("page_count"), page_count}};
    // Only a null code means all types; an empty, non-null one is still sent.
    if (!course_type_code.isNull())
        params.insert(QStringLiteral("course_type_code"), course_type_code);
    return params;
}
