/*
 * Adds a path and an answer model to the account request, leaving the inherited cache setting as
 * it is.
 */
#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// The welfare index; cacheable.
class WelfareIndexReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(WelfareIndexReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("wel/getWelfareIndex"); }
    const ModelClass *responseInfoClass() const override;
};
