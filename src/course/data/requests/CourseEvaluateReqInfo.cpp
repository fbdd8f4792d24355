/*
 * Fetches a page of a course's evaluations from `evaluation/content/list` through the training
 * manager, with CourseEvaluateModel named as the class of the answer.
 */
#include "course/data/requests/CourseEvaluateReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/CourseEvaluateModel.h"

QString CourseEvaluateReqInfo::requestPath() const
{
    return QStringLiteral("evaluation/content/list");
}

const ModelClass *CourseEvaluateReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseEvaluateModel>();
}

HttpManager *CourseEvaluateReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
