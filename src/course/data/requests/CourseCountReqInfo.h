#pragma once

#include "core/net/HttpGetRequest.h"

// How many courses the user has of some statuses, sent as one text joined by ",". Nothing
// sends it yet.
class CourseCountReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseCountReqInfo)

public:
    QVariantList status;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
