/*
 * Fetches the download listing of one course from `course/download/list` through the training
 * manager, with CourseToDownResInfo named as the class of the answer.
 */
#include "course/data/requests/CourseToDownReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/requests/CourseToDownResInfo.h"

QString CourseToDownReqInfo::requestPath() const
{
    return QStringLiteral("course/download/list");
}

const ModelClass *CourseToDownReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseToDownResInfo>();
}

HttpManager *CourseToDownReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
