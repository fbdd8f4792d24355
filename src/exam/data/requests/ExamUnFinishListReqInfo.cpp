/*
 * Describes the request for a page of unfinished exams: it differs from the finished list only in
 * its path, and likewise sends page and page_count to the training HTTP manager and leaves the
 * cache setting untouched.
 */
#include "exam/data/requests/ExamUnFinishListReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/data/ExamModel.h"

ExamUnFinishListReqInfo::ExamUnFinishListReqInfo()
{
}

QString ExamUnFinishListReqInfo::requestPath() const
{
    return QStringLiteral("examtask/list/unfinish");
}

const ModelClass *ExamUnFinishListReqInfo::responseInfoClass() const
{
    return ModelClass::of<ExamModel>();
}

HttpManager *ExamUnFinishListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap ExamUnFinishListReqInfo::makeParams()
{
    return {{QStringLiteral("page"), page}, {QStringLiteral("page_count"), pageCount}};
}
