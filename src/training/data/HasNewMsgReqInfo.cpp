/*
 * Describes the request for the new-message flags: the path it asks, the record its answer is read
 * into and the account HTTP manager that carries it.
 */
#include "training/data/HasNewMsgReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/HasNewMsgModel.h"

QString HasNewMsgReqInfo::requestPath() const
{
    return QStringLiteral("announcement/hasNewMsg");
}

const ModelClass *HasNewMsgReqInfo::responseInfoClass() const
{
    return ModelClass::of<HasNewMsgModel>();
}

HttpManager *HasNewMsgReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
