/*
 * Describes the request for one exam: it goes through the training HTTP manager with the cache
 * turned off, sends examId as exam_id, and has its answer read as an ExamModel.
 */
#include "exam/data/requests/ExamDetailReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/data/ExamModel.h"

ExamDetailReqInfo::ExamDetailReqInfo()
{
    setUseCache(false);
}

QString ExamDetailReqInfo::requestPath() const
{
    return QStringLiteral("examtask/info/get");
}

const ModelClass *ExamDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<ExamModel>();
}

HttpManager *ExamDetailReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap ExamDetailReqInfo::makeParams()
{
    return {{QStringLiteral("exam_id"), examId}};
}
