/*
 * Names the hot list's path and row type; OpenCourseCatalogReqInfo handles page number and type
 * filter.
 */
#include "training/data/requests/OpenCourseHotReqInfo.h"

#include "training/data/OpenCourseHotModel.h"

QString OpenCourseHotReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/catalog/hotlist");
}

const ModelClass *OpenCourseHotReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCourseHotModel>();
}
