/*
 * Declares a GET request with two properties, the course and the number of rows wanted; it has no
 * field for asking for later rows.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// The ranking of a course's exam, 10 rows.
class ExamRankReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ExamRankReqInfo)
    Q_PROPERTY(QString course_id MEMBER course_id)
    Q_PROPERTY(qint64 result_size MEMBER result_size)

public:
    QString course_id;
    qint64 result_size = 10;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
