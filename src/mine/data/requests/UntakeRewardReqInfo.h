#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// The rewards waiting to be collected, under "datas"; cacheable.
class UntakeRewardReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(UntakeRewardReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("wel/listUntakeWel"); }
    const ModelClass *responseInfoClass() const override;
    QString responseInfoPath() const override { return QStringLiteral("datas"); }
};
