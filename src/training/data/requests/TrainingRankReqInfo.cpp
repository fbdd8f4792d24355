/*
 * Asks the training service for the ranking in the class named by training_id, its one own
 * parameter, and reads the reply as a TrainingRankModel.
 */
#include "training/data/requests/TrainingRankReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/TrainingRankModel.h"

TrainingRankReqInfo::TrainingRankReqInfo()
{
    // Set at construction, so the rule does not depend on the caller.
    setUseCache(false);
}

QString TrainingRankReqInfo::requestPath() const
{
    return QStringLiteral("trainingClass/grade/rank");
}

const ModelClass *TrainingRankReqInfo::responseInfoClass() const
{
    return ModelClass::of<TrainingRankModel>();
}

HttpManager *TrainingRankReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap TrainingRankReqInfo::makeParams()
{
    return {{QStringLiteral("training_id"), training_id}};
}
