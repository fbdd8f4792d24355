#pragma once

#include "core/net/HttpGetRequest.h"

// The counts of unread exam and course tasks, passed on as parsed. The path starts at the
// root of the host.
class OpenCourseUnreadReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseUnreadReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
