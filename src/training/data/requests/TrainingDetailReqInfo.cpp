/*
 * Fetches one class by its training_id and reads the reply as a TrainingDetailModel, leaving the
 * caller only the two fields to fill in.
 */
#include "training/data/requests/TrainingDetailReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/TrainingDetailModel.h"

TrainingDetailReqInfo::TrainingDetailReqInfo()
{
    setUseCache(false);
}

QString TrainingDetailReqInfo::requestPath() const
{
    return QStringLiteral("trainingClass/detail");
}

const ModelClass *TrainingDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<TrainingDetailModel>();
}

HttpManager *TrainingDetailReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap TrainingDetailReqInfo::makeParams()
{
    // `type` goes out even when it was left at 0, so both keys are in the query each time.
    return {{QStringLiteral("training_id"), training_id}, {QStringLiteral("type"), type}};
}
