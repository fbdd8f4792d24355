#pragma once

#include "core/net/HttpGetRequest.h"

// The user's plans as the training service holds them, mine and pushed ones. Never answered
// from the cache: a stale list would bring back plans the user has changed.
class ReminderListReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ReminderListReqInfo)

public:
    ReminderListReqInfo();

    // "background" for the fetch that ends a sync; no value otherwise.
    QString type;
    void fetchReminderListInBackground(bool background);
    // The moment of asking, "yyyy-MM-dd HH:mm" in the device's time zone.
    static QString clientTime();

    QString requestPath() const override { return QStringLiteral("learningReminder/list"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
