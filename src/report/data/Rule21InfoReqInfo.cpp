/*
 * Names the record type the answer is decoded into and sends the request through the training
 * service's HTTP manager.
 */
#include "report/data/Rule21InfoReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/Rule21InfoModel.h"

const ModelClass *Rule21InfoReqInfo::responseInfoClass() const
{
    return ModelClass::of<Rule21InfoModel>();
}

HttpManager *Rule21InfoReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
