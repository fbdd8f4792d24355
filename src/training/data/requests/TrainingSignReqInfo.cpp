/*
 * Sends a sign-in as a GET that carries the class id and the slot id, and reads the result as a
 * TrainingSignResInfo.
 */
#include "training/data/requests/TrainingSignReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/TrainingSignResInfo.h"

TrainingSignReqInfo::TrainingSignReqInfo()
{
    setUseCache(false);
}

QString TrainingSignReqInfo::requestPath() const
{
    return QStringLiteral("trainingClass/sign");
}

const ModelClass *TrainingSignReqInfo::responseInfoClass() const
{
    return ModelClass::of<TrainingSignResInfo>();
}

HttpManager *TrainingSignReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap TrainingSignReqInfo::makeParams()
{
    // Both ids start at 0 and go out as they are, so set them before starting the request.
    return {{QStringLiteral("training_id"), trainingId}, {QStringLiteral("signing_id"), signingId}};
}
