/*
 * Fetches the ranking of a course's exam from `exam/getRank` through the training manager, with
 * ExamRankModel named as the class of the answer.
 */
#include "course/data/requests/ExamRankReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/ExamRankModel.h"

QString ExamRankReqInfo::requestPath() const
{
    return QStringLiteral("exam/getRank");
}

const ModelClass *ExamRankReqInfo::responseInfoClass() const
{
    return ModelClass::of<ExamRankModel>();
}

HttpManager *ExamRankReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
