/*
 * Pages the user's classes by page number rather than by a cursor, with the answer read as
 * TrainingListModel.
 */
#include "training/data/requests/MyTrainingReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/TrainingListModel.h"

MyTrainingReqInfo::MyTrainingReqInfo()
{
    setUseCache(false);
}

QString MyTrainingReqInfo::requestPath() const
{
    return QStringLiteral("trainingClass/list");
}

const ModelClass *MyTrainingReqInfo::responseInfoClass() const
{
    return ModelClass::of<TrainingListModel>();
}

HttpManager *MyTrainingReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap MyTrainingReqInfo::makeParams()
{
    // All three values go out on each request; the defaults give type 0, page 1 and page_count 20.
    return {{QStringLiteral("type"), type}, {QStringLiteral("page"), page}, {QStringLiteral("page_count"), page_count}};
}
