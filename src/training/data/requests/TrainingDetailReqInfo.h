#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// One class in full; never from the cache. `type` is the opener's and only passed on.
class TrainingDetailReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TrainingDetailReqInfo)

public:
    QString training_id;
    qint64 type = 0;
    TrainingDetailReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
