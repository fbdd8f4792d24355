#pragma once

#include "core/net/HttpGetRequest.h"

// Asks the version service for the newest build; the common headers carry the asking
// build's version.
class CheckUpdateReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CheckUpdateReqInfo)

public:
    CheckUpdateReqInfo();
    QString requestPath() const override { return QStringLiteral("app/version/getNewest"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
