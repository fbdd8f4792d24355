#pragma once

#include "core/net/HttpGetRequest.h"

// The magazine endpoints live on the training service. Parameters are the descriptor's
// properties that hold a value; the whole JSON body is the answer.
class TrainingGetRequest : public HttpGetRequest
{
    Q_GADGET

public:
    HttpManager *httpManager() const override;
};
