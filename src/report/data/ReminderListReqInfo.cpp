/*
 * Describes the request for the service's plan list, whose answer is read as PlanModel records.
 */
#include "report/data/ReminderListReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "platform/LocalNotificationScheduler.h"
#include "report/data/PlanModel.h"

ReminderListReqInfo::ReminderListReqInfo()
{
    setUseCache(false);
}

void ReminderListReqInfo::fetchReminderListInBackground(bool background)
{
    // The empty text makes makeParams leave type out of a foreground request.
    type = background ? QStringLiteral("background") : QString();
}

QString ReminderListReqInfo::clientTime()
{
    // The scheduler's clock is the one PlansManager uses too, so both judge a plan's minute by the
    // same time.
    return PlanModel::formatMinute(LocalNotificationScheduler::now());
}

const ModelClass *ReminderListReqInfo::responseInfoClass() const
{
    return ModelClass::of<PlanModel>();
}

HttpManager *ReminderListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap ReminderListReqInfo::makeParams()
{
    QVariantMap params{{QStringLiteral("clientTime"), clientTime()}};
    if (!type.isEmpty())
        params.insert(QStringLiteral("type"), type);
    return params;
}
