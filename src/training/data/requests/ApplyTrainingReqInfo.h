#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// Signs the user up for a class; never from the cache.
class ApplyTrainingReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ApplyTrainingReqInfo)

public:
    QString training_id;
    ApplyTrainingReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
