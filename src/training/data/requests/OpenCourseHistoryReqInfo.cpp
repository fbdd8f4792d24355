/*
 * Lists viewed courses as OpenCourseHistoryModel; OpenCourseTimePageReqInfo handles the time
 * cursor and page size.
 */
#include "training/data/requests/OpenCourseHistoryReqInfo.h"

#include "training/data/OpenCourseHistoryModel.h"

QString OpenCourseHistoryReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/history/list");
}

const ModelClass *OpenCourseHistoryReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCourseHistoryModel>();
}
