#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// The user's coins held, gained and spent.
class GoldDetailReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(GoldDetailReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("wel/getGoldGainCost"); }
    const ModelClass *responseInfoClass() const override;
};
