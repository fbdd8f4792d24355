/*
 * Signs up for a class through the training manager, sending only the class id.
 */
#include "training/data/requests/ApplyTrainingReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/ApplyTrainingModel.h"

ApplyTrainingReqInfo::ApplyTrainingReqInfo()
{
    // Signing up again after a cancellation repeats the same request, so a stored answer could
    // pass for the new one.
    setUseCache(false);
}

QString ApplyTrainingReqInfo::requestPath() const
{
    return QStringLiteral("trainingClass/apply");
}

const ModelClass *ApplyTrainingReqInfo::responseInfoClass() const
{
    return ModelClass::of<ApplyTrainingModel>();
}

HttpManager *ApplyTrainingReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap ApplyTrainingReqInfo::makeParams()
{
    return {{QStringLiteral("training_id"), training_id}};
}
