/*
 * Declares a GET request whose one property, `course_id`, picks the course; the overrides supply
 * path, answer class and manager.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// One course's detail.
class CourseDetailReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseDetailReqInfo)
    Q_PROPERTY(QString course_id MEMBER course_id)

public:
    QString course_id;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
