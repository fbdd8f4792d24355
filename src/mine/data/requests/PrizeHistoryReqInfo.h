/*
 * Pairs a fixed path with the model of its answer and declares no parameters of its own.
 */
#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// The user's whole prize log.
class PrizeHistoryReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(PrizeHistoryReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("lottery/getPersonPrizeLog"); }
    const ModelClass *responseInfoClass() const override;
};
