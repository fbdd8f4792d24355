/*
 * Fetches one course as OpenCourseDetailModel; OpenCourseIdReqInfo adds the id and turns the cache
 * off.
 */
#include "training/data/requests/OpenCourseDetailReqInfo.h"

#include "training/data/OpenCourseDetailModel.h"

QString OpenCourseDetailReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/getAllInfo");
}

const ModelClass *OpenCourseDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCourseDetailModel>();
}
