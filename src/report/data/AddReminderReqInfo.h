#pragma once

#include "core/net/HttpGetRequest.h"
#include "report/data/PlanModel.h"

#include <QJsonArray>

// Uploads plans to the training service; the body is a JSON array of one object per plan,
// each with exactly "alarmId", "courseId", "alarmDateTime" and "status". Deleted plans go up
// with status 1: that is how the service learns of a deletion.
class AddReminderReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(AddReminderReqInfo)

public:
    void setReminders(const QList<PlanModel::Ptr> &reminders);
    const QJsonArray &reminders() const { return m_reminders; }

    static QJsonObject wireObject(const PlanModel &plan);

    QString requestPath() const override { return QStringLiteral("learningReminder/post"); }
    const ModelClass *responseInfoClass() const override { return nullptr; }
    HttpManager *httpManager() const override;

protected:
    QJsonValue jsonBody() override { return m_reminders; }

private:
    QJsonArray m_reminders;
};
