/*
 * Routes the plan's deletion through the training service's HTTP manager.
 */
#include "report/data/DeleteReminderReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

HttpManager *DeleteReminderReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
