#pragma once

#include "core/net/HttpGetRequest.h"

// The courses the user has learned, by page number from 1, 20 a page.
class CoursesLearnedReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CoursesLearnedReqInfo)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(QString course_type_code MEMBER course_type_code)

public:
    qint64 page_count = 20;
    qint64 page = 1;
    QString course_type_code;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
