#pragma once

#include "core/net/HttpGetRequest.h"

// The recommended open courses, always fresh from the service.
class OpenCourseRecommendReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseRecommendReqInfo)

public:
    OpenCourseRecommendReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
