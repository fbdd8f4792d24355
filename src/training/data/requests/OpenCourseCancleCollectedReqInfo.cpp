/*
 * Removes a favourite and reads back the same model as adding one; OpenCourseIdReqInfo supplies
 * the course id.
 */
#include "training/data/requests/OpenCourseCancleCollectedReqInfo.h"

#include "training/data/OpenCourseCollectedModel.h"

QString OpenCourseCancleCollectedReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/favor/cancel");
}

const ModelClass *OpenCourseCancleCollectedReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCourseCollectedModel>();
}
