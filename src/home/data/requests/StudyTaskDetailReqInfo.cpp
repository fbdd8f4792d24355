/*
 * Fetches a single learning task from the training manager as a MyTaskModel, the same class the
 * task list uses.
 */
#include "home/data/requests/StudyTaskDetailReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/data/MyTaskModel.h"

QString StudyTaskDetailReqInfo::requestPath() const
{
    return QStringLiteral("learnArrange/studyTask/get?");
}

const ModelClass *StudyTaskDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<MyTaskModel>();
}

HttpManager *StudyTaskDetailReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap StudyTaskDetailReqInfo::makeParams()
{
    // course_id is no Q_PROPERTY, so its key is named here by hand.
    return {{QStringLiteral("course_id"), course_id}};
}
