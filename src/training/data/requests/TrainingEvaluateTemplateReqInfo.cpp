/*
 * Asks for the evaluation template of the class in training_id and reads it as a
 * TrainingEvaluateTemplateModel.
 */
#include "training/data/requests/TrainingEvaluateTemplateReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/TrainingEvaluateTemplateModel.h"

TrainingEvaluateTemplateReqInfo::TrainingEvaluateTemplateReqInfo()
{
    // Switched off here rather than by the opener, so the rule that protects the levels already
    // given holds for each new request.
    setUseCache(false);
}

QString TrainingEvaluateTemplateReqInfo::requestPath() const
{
    return QStringLiteral("trainingClass/template/get");
}

const ModelClass *TrainingEvaluateTemplateReqInfo::responseInfoClass() const
{
    return ModelClass::of<TrainingEvaluateTemplateModel>();
}

HttpManager *TrainingEvaluateTemplateReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap TrainingEvaluateTemplateReqInfo::makeParams()
{
    return {{QStringLiteral("training_id"), training_id}};
}
