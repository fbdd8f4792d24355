#pragma once

#include "core/net/HttpGetRequest.h"

// The coin, level, rule, store and prize endpoints live on the account service. Parameters
// are the descriptor's properties that hold a value; the whole JSON body is the answer.
class AccountGetRequest : public HttpGetRequest
{
    Q_GADGET

public:
    HttpManager *httpManager() const override;
};
