#pragma once

#include "core/net/HttpGetRequest.h"

// The welfare pool's endpoints live on the colleague circle, the request layer's default
// service; their parameter keys are in camel case.
class CircleGetRequest : public HttpGetRequest
{
    Q_GADGET

public:
    HttpManager *httpManager() const override;
};
