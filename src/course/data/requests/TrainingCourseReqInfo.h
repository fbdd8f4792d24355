#pragma once

#include "core/net/HttpGetRequest.h"

// The courses of the user's training schedule, as parsed JSON: a list of objects with
// `course_id` and `course_name`.
class TrainingCourseReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TrainingCourseReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
