#pragma once

#include "core/net/HttpGetRequest.h"

// The open-course types. A stored list comes first, then the service's when it differs.
class CourseCategoryReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseCategoryReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override { return {}; }
};
