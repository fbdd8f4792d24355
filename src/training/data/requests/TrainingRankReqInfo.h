#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A class's grade ranking for the user, always fresh from the service.
class TrainingRankReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TrainingRankReqInfo)

public:
    QString training_id;
    TrainingRankReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
