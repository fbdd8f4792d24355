/*
 * Names the newest list's path and row type; paging and the type filter come from
 * OpenCourseCatalogReqInfo.
 */
#include "training/data/requests/OpenCourseNewReqInfo.h"

#include "training/data/OpenCourseNewModel.h"

QString OpenCourseNewReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/catalog/newest");
}

const ModelClass *OpenCourseNewReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCourseNewModel>();
}
