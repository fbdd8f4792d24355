/*
 * Names the path and row type of the shelf list; OpenCourseTimePageReqInfo does the paging by
 * time.
 */
#include "training/data/requests/OpenCourseNewTopReqInfo.h"

#include "training/data/OpenCourseNewTopModel.h"

QString OpenCourseNewTopReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/newTop");
}

const ModelClass *OpenCourseNewTopReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCourseNewTopModel>();
}
