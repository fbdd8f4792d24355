#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// Signs the user in to one attendance slot. It changes the user's record, so it is never
// answered from the cache.
class TrainingSignReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TrainingSignReqInfo)

public:
    qint64 trainingId = 0;
    qint64 signingId = 0;
    TrainingSignReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
