/*
 * Declares a GET request whose one property, `course_id`, is a QVariant here, not a QString as in
 * CourseDetailReqInfo.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// The download listing of one course.
class CourseToDownReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseToDownReqInfo)
    Q_PROPERTY(QVariant course_id MEMBER course_id)

public:
    QVariant course_id;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
