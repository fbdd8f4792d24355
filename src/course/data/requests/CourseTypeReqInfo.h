/*
 * Declares a GET request without properties of its own; the overrides supply everything specific
 * to it.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// The course types.
class CourseTypeReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseTypeReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
