/*
 * Describes the request for the ranking of one exam: it sends examId as exam_id through the
 * training HTTP manager, bypasses the cache, and has its answer read as MyExamRankResInfo.
 */
#include "exam/data/requests/MyExamRankReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/data/MyExamRankResInfo.h"

MyExamRankReqInfo::MyExamRankReqInfo()
{
    setUseCache(false);
}

QString MyExamRankReqInfo::requestPath() const
{
    return QStringLiteral("examtask/rank");
}

const ModelClass *MyExamRankReqInfo::responseInfoClass() const
{
    return ModelClass::of<MyExamRankResInfo>();
}

HttpManager *MyExamRankReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap MyExamRankReqInfo::makeParams()
{
    return {{QStringLiteral("exam_id"), examId}};
}
