/*
 * Adds a favourite and reads the answer as OpenCourseCollectedModel; OpenCourseIdReqInfo supplies
 * the course id and the cache rule.
 */
#include "training/data/requests/OpenCourseAddCollectedReqInfo.h"

#include "training/data/OpenCourseCollectedModel.h"

QString OpenCourseAddCollectedReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/favor/add");
}

const ModelClass *OpenCourseAddCollectedReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCourseCollectedModel>();
}
