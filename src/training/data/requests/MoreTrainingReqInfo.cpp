/*
 * Pages through the classes open for sign-up as TrainingModel rows; the last row's
 * apply_publish_time serves as the next cursor.
 */
#include "training/data/requests/MoreTrainingReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/TrainingModel.h"

MoreTrainingReqInfo::MoreTrainingReqInfo()
{
    setUseCache(false);
}

QString MoreTrainingReqInfo::requestPath() const
{
    return QStringLiteral("trainingClass/more");
}

const ModelClass *MoreTrainingReqInfo::responseInfoClass() const
{
    return ModelClass::of<TrainingModel>();
}

HttpManager *MoreTrainingReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap MoreTrainingReqInfo::makeParams()
{
    QVariantMap params{{QStringLiteral("page_count"), page_count}};
    // The test is for null, not empty: a cursor set to empty text would still be sent.
    if (!last_item_time.isNull())
        params.insert(QStringLiteral("last_item_time"), last_item_time);
    return params;
}
