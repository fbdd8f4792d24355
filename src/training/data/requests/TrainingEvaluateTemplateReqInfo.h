#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A class's evaluation template with the user's levels. Always fresh: a second, stored
// delivery would rebuild the rows and drop the levels given in between.
class TrainingEvaluateTemplateReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TrainingEvaluateTemplateReqInfo)

public:
    QString training_id;
    TrainingEvaluateTemplateReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
