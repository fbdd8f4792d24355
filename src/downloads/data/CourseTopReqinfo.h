#pragma once

#include "core/net/HttpGetRequest.h"

// The hot search words: a bare array of strings, handed on as parsed.
class CourseTopReqinfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseTopReqinfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override { return nullptr; }
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override { return {}; }
};
