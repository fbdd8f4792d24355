#pragma once

#include "core/net/HttpGetRequest.h"

// The basic information of a course's exam. Its path, unlike every other, starts with "/".
class ExamInfoReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ExamInfoReqInfo)
    Q_PROPERTY(QString course_id MEMBER course_id)

public:
    QString course_id;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
