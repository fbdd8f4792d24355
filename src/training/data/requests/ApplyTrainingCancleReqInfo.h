#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// Cancels the user's sign-up for a class; never from the cache.
class ApplyTrainingCancleReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ApplyTrainingCancleReqInfo)

public:
    QString training_id;
    ApplyTrainingCancleReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
