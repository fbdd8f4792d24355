/*
 * Fetches the evaluation template of a course from `evaluation/template/get` through the training
 * manager, with CourseEvaluateTemplateResInfo named as the class of the answer.
 */
#include "course/data/requests/CourseEvaluateTemplateReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/CourseEvaluateTemplateResInfo.h"

QString CourseEvaluateTemplateReqInfo::requestPath() const
{
    return QStringLiteral("evaluation/template/get");
}

const ModelClass *CourseEvaluateTemplateReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseEvaluateTemplateResInfo>();
}

HttpManager *CourseEvaluateTemplateReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
