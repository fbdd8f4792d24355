/*
 * Describes a GET request to the account service that adds no parameters, so callers only set
 * callbacks and start it.
 */
#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// What each incentive rule awards.
class InspireRuleReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(InspireRuleReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("wel/listStimulateRules"); }
    const ModelClass *responseInfoClass() const override;
};
