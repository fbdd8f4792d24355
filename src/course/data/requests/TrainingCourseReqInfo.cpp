/*
 * Fetches the training schedule's courses from `course/getTrainingCourse` through the training
 * manager; the null response class names no model for the answer.
 */
#include "course/data/requests/TrainingCourseReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

QString TrainingCourseReqInfo::requestPath() const
{
    return QStringLiteral("course/getTrainingCourse");
}

const ModelClass *TrainingCourseReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *TrainingCourseReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
