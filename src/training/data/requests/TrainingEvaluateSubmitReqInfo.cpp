/*
 * Posts the evaluation of one class to the training service and reads the answer as a
 * TrainingEvaluateSubmitModel.
 */
#include "training/data/requests/TrainingEvaluateSubmitReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/TrainingEvaluateSubmitModel.h"

QString TrainingEvaluateSubmitReqInfo::requestPath() const
{
    return QStringLiteral("trainingClass/content/addOrUpdate");
}

const ModelClass *TrainingEvaluateSubmitReqInfo::responseInfoClass() const
{
    return ModelClass::of<TrainingEvaluateSubmitModel>();
}

HttpManager *TrainingEvaluateSubmitReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap TrainingEvaluateSubmitReqInfo::makeParams()
{
    // All three keys go out even when the comment or the list is empty; the caller decides what is
    // complete enough to send.
    return {{QStringLiteral("training_id"), training_id},
            {QStringLiteral("evaluation_content"), evaluation_content},
            {QStringLiteral("evaluation_detail"), evaluation_detail}};
}
