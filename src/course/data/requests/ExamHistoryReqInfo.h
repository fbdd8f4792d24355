#pragma once

#include "core/net/HttpGetRequest.h"

// The user's results in a course's exam, 10 rows after the `row_num` rows already received.
class ExamHistoryReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ExamHistoryReqInfo)
    Q_PROPERTY(QString course_id MEMBER course_id)
    Q_PROPERTY(qint64 row_num MEMBER row_num)
    Q_PROPERTY(qint64 result_size MEMBER result_size)

public:
    QString course_id;
    qint64 row_num = 0;
    qint64 result_size = 10;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
    bool isContinuationPage() override { return row_num > 0; }
};
