/*
 * Declares the GET that lists sign-ins by class id.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// The user's sign-in record of one class.
class TrainingSignHistoryReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TrainingSignHistoryReqInfo)

public:
    // A number here, where TrainingDetailReqInfo holds the same key's value as a string; 0 is sent
    // if it is not set.
    qint64 trainId = 0;
    TrainingSignHistoryReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
