/*
 * Sends the learner's id and decodes the answer as UserStudyStaticsModel, whose own static method
 * starts this request.
 */
#include "report/data/requests/StudyStaticsReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/UserStudyStaticsModel.h"

const ModelClass *StudyStaticsReqInfo::responseInfoClass() const
{
    return ModelClass::of<UserStudyStaticsModel>();
}

HttpManager *StudyStaticsReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap StudyStaticsReqInfo::makeParams()
{
    return {{QStringLiteral("staff_id"), staff_id}};
}
