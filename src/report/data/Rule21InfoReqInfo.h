/*
 * A GET without fields of its own; the cache is switched off by Rule21Manager, so another caller
 * has to do that itself.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// The 21-times-rule record of the user.
class Rule21InfoReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(Rule21InfoReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("learnRule/get"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
