/*
 * Fetches learning tasks page by page from the training manager as MyTaskModel, with caching
 * switched off at construction.
 */
#include "home/data/requests/StudyTaskListReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/data/MyTaskModel.h"

StudyTaskListReqInfo::StudyTaskListReqInfo()
{
    setUseCache(false);
}

QString StudyTaskListReqInfo::requestPath() const
{
    return QStringLiteral("learnArrange/studyTask/list");
}

const ModelClass *StudyTaskListReqInfo::responseInfoClass() const
{
    return ModelClass::of<MyTaskModel>();
}

HttpManager *StudyTaskListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap StudyTaskListReqInfo::makeParams()
{
    // Neither field is a Q_PROPERTY, so both are named here; an untouched request sends page 1 and
    // page_count 20.
    return {{QStringLiteral("page"), page}, {QStringLiteral("page_count"), page_count}};
}
