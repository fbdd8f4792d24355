#pragma once

#include "core/net/HttpGetRequest.h"

// Deletes one plan on the training service. The app deletes by uploading a plan with status 1
// instead; this stays for callers that want the direct call.
class DeleteReminderReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(DeleteReminderReqInfo)
    Q_PROPERTY(QString alarmId MEMBER alarmId)

public:
    DeleteReminderReqInfo() { setUseCache(false); }

    QString alarmId;

    QString requestPath() const override { return QStringLiteral("learningReminder/delete"); }
    const ModelClass *responseInfoClass() const override { return nullptr; }
    HttpManager *httpManager() const override;
};
