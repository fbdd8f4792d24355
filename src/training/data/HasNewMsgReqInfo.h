#pragma once

#include "core/net/HttpGetRequest.h"

// The new-message flags on the account service; cacheable.
class HasNewMsgReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(HasNewMsgReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override { return {}; }
};
