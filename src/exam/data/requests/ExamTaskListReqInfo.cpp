/*
 * Describes the request for a page of exam tasks: it goes through the training HTTP manager with
 * the cache turned off, sends the page number and page size, and has its answer read as
 * MyTaskModel.
 */
#include "exam/data/requests/ExamTaskListReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/data/MyTaskModel.h"

ExamTaskListReqInfo::ExamTaskListReqInfo()
{
    setUseCache(false);
}

QString ExamTaskListReqInfo::requestPath() const
{
    return QStringLiteral("learnArrange/examTask/list");
}

const ModelClass *ExamTaskListReqInfo::responseInfoClass() const
{
    return ModelClass::of<MyTaskModel>();
}

HttpManager *ExamTaskListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap ExamTaskListReqInfo::makeParams()
{
    return {{QStringLiteral("page"), page}, {QStringLiteral("page_count"), page_count}};
}
