/*
 * Asks the training manager, not the account one, for the learning arrangement, read as
 * MyTaskModel like the study task requests.
 */
#include "home/data/requests/ReqLearnPlan.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/data/MyTaskModel.h"

QString ReqLearnPlan::requestPath() const
{
    return QStringLiteral("learnArrange/index/list");
}

const ModelClass *ReqLearnPlan::responseInfoClass() const
{
    return ModelClass::of<MyTaskModel>();
}

HttpManager *ReqLearnPlan::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
