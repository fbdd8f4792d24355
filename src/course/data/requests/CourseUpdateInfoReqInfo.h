#pragma once

#include "core/net/HttpGetRequest.h"

// The newest package version of each course, the ids sent as `course_ids` joined by ","
// (an empty list sends an empty value).
class CourseUpdateInfoReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseUpdateInfoReqInfo)

public:
    QVariantList courseIds;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
