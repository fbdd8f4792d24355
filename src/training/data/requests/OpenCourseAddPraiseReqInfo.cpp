/*
 * Supplies only the praise path and a null response class; OpenCourseIdReqInfo sends the course
 * id.
 */
#include "training/data/requests/OpenCourseAddPraiseReqInfo.h"

QString OpenCourseAddPraiseReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/praise/add");
}

const ModelClass *OpenCourseAddPraiseReqInfo::responseInfoClass() const
{
    return nullptr;
}
