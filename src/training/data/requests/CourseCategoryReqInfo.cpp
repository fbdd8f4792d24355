/*
 * Asks for the open-course types through the training manager, without parameters. The cache
 * setting is left at its default, which allows the stored list.
 */
#include "training/data/requests/CourseCategoryReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/CourseCategoryModel.h"

QString CourseCategoryReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/catalog/typelist");
}

const ModelClass *CourseCategoryReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseCategoryModel>();
}

HttpManager *CourseCategoryReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
