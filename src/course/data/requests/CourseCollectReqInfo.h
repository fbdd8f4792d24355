#pragma once

#include "core/net/HttpGetRequest.h"

// Adds a course to the user's favourites; the answer is handed on unread.
class CourseCollectReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseCollectReqInfo)
    Q_PROPERTY(QString course_id MEMBER course_id)

public:
    QString course_id;

    CourseCollectReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
