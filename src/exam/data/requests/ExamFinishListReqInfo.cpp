/*
 * Describes the request for a page of finished exams: it goes through the training HTTP manager,
 * sends the page number and page size, and has its answer read as ExamModel. The constructor
 * leaves the cache setting untouched.
 */
#include "exam/data/requests/ExamFinishListReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/data/ExamModel.h"

ExamFinishListReqInfo::ExamFinishListReqInfo()
{
}

QString ExamFinishListReqInfo::requestPath() const
{
    return QStringLiteral("examtask/list/finish");
}

const ModelClass *ExamFinishListReqInfo::responseInfoClass() const
{
    return ModelClass::of<ExamModel>();
}

HttpManager *ExamFinishListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap ExamFinishListReqInfo::makeParams()
{
    return {{QStringLiteral("page"), page}, {QStringLiteral("page_count"), pageCount}};
}
