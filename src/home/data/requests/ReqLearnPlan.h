#pragma once

#include "core/net/HttpGetRequest.h"

// The learning arrangement of the home page; cacheable.
class ReqLearnPlan final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ReqLearnPlan)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override { return {}; }
};
