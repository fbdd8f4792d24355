/*
 * Fetches a part of the user's exam results from `exam/getHistoryGrade` through the training
 * manager, with ExamHistoryModel named as the class of the answer.
 */
#include "course/data/requests/ExamHistoryReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/ExamHistoryModel.h"

QString ExamHistoryReqInfo::requestPath() const
{
    return QStringLiteral("exam/getHistoryGrade");
}

const ModelClass *ExamHistoryReqInfo::responseInfoClass() const
{
    return ModelClass::of<ExamHistoryModel>();
}

HttpManager *ExamHistoryReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
