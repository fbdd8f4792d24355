/*
 * Posts the course and pass level to the practice update path through the training manager, with
 * no model named for the answer.
 */
#include "coursescreens/data/ReqUpdateStateInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

ReqUpdateStateInfo::ReqUpdateStateInfo() = default;

QString ReqUpdateStateInfo::requestPath() const
{
    return QStringLiteral("studyTask/practice/updateState");
}

const ModelClass *ReqUpdateStateInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *ReqUpdateStateInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
