#pragma once

#include "core/net/HttpGetRequest.h"

// A course's chapters with their coursewares and its pass-way tasks.
class CourseChapterReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseChapterReqInfo)
    Q_PROPERTY(QString course_id MEMBER course_id)

public:
    QString course_id;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
