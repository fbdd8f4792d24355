/*
 * Fetches the basic data of a course's exam through the training manager, with ExamInfoModel named
 * as the class of the answer.
 */
#include "course/data/requests/ExamInfoReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/ExamInfoModel.h"

QString ExamInfoReqInfo::requestPath() const
{
    return QStringLiteral("/exam/getBasicInfo");
}

const ModelClass *ExamInfoReqInfo::responseInfoClass() const
{
    return ModelClass::of<ExamInfoModel>();
}

HttpManager *ExamInfoReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
