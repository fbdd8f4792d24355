/*
 * Withdraws a sign-up through the training manager and reads the answer as ApplyTrainingModel, the
 * same type the sign-up uses.
 */
#include "training/data/requests/ApplyTrainingCancleReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/ApplyTrainingModel.h"

ApplyTrainingCancleReqInfo::ApplyTrainingCancleReqInfo()
{
    // The request changes state on the service, so a stored answer would report an earlier
    // cancellation instead of this one.
    setUseCache(false);
}

QString ApplyTrainingCancleReqInfo::requestPath() const
{
    return QStringLiteral("trainingClass/cancelApply");
}

const ModelClass *ApplyTrainingCancleReqInfo::responseInfoClass() const
{
    return ModelClass::of<ApplyTrainingModel>();
}

HttpManager *ApplyTrainingCancleReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap ApplyTrainingCancleReqInfo::makeParams()
{
    return {{QStringLiteral("training_id"), training_id}};
}
