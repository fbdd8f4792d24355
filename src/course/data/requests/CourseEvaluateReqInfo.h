#pragma once

#include "core/net/HttpGetRequest.h"

// Evaluations of a course, 20 a page; the next page is asked after the `item_time` of the
// last row shown.
class CourseEvaluateReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseEvaluateReqInfo)
    Q_PROPERTY(QString course_id MEMBER course_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(QString last_item_time MEMBER last_item_time)

public:
    QString course_id;
    qint64 page_count = 20;
    QString last_item_time;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
    bool isContinuationPage() override { return !last_item_time.isEmpty(); }
};
