/*
 * Turns plans into the JSON array that jsonBody sends, so setReminders has to run before the
 * request starts.
 */
#include "report/data/AddReminderReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

void AddReminderReqInfo::setReminders(const QList<PlanModel::Ptr> &reminders)
{
    // Each call replaces the earlier list, and null plans are skipped; with none left the body is
    // an empty array.
    m_reminders = QJsonArray();
    for (const PlanModel::Ptr &plan : reminders) {
        if (plan)
            m_reminders.append(wireObject(*plan));
    }
}

QJsonObject AddReminderReqInfo::wireObject(const PlanModel &plan)
{
    return {{QStringLiteral("alarmId"), plan.identifier},
            {QStringLiteral("courseId"), plan.courseIdText()},
            {QStringLiteral("alarmDateTime"), PlanModel::formatMinute(plan.fireDate)},
            {QStringLiteral("status"), plan.status}};
}

HttpManager *AddReminderReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
