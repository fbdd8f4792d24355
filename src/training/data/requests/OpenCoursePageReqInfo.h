#pragma once

#include "core/net/HttpGetRequest.h"

// The electives centre's page. A stored answer may come first, then the service's.
class OpenCoursePageReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(OpenCoursePageReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
