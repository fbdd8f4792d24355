#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// The user's birthdays with the number of wishes each; cacheable.
class BlessCountBeforeReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(BlessCountBeforeReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("birthday/getBlessCountBefore"); }
    const ModelClass *responseInfoClass() const override;
};
