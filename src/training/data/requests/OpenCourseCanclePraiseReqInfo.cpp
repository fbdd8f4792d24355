/*
 * Withdraws praise through a path of its own; the base class sends the course id, uncached.
 */
#include "training/data/requests/OpenCourseCanclePraiseReqInfo.h"

QString OpenCourseCanclePraiseReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/praise/cancel");
}

const ModelClass *OpenCourseCanclePraiseReqInfo::responseInfoClass() const
{
    return nullptr;
}
