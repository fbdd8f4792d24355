/*
 * Asks for the sign-in record of one class and reads it as a TrainingSignHistoryModel.
 */
#include "training/data/requests/TrainingSignHistoryReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/TrainingSignHistoryModel.h"

// Makes no setUseCache call, unlike TrainingSignReqInfo, so the base class's own setting stays in
// force.
TrainingSignHistoryReqInfo::TrainingSignHistoryReqInfo()
{
}

QString TrainingSignHistoryReqInfo::requestPath() const
{
    return QStringLiteral("trainingClass/sign/list");
}

const ModelClass *TrainingSignHistoryReqInfo::responseInfoClass() const
{
    return ModelClass::of<TrainingSignHistoryModel>();
}

HttpManager *TrainingSignHistoryReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap TrainingSignHistoryReqInfo::makeParams()
{
    // The key is training_id although the field is called trainId.
    return {{QStringLiteral("training_id"), trainId}};
}
