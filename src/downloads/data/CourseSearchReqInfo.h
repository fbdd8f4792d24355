#pragma once

#include "core/net/HttpGetRequest.h"

// A page of the training service's courses whose name holds `query`, after the row
// `last_item_id` (0 for the first page). The answer is a bare array of course records.
class CourseSearchReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseSearchReqInfo)

public:
    qint64 page_count = 20;
    qint64 last_item_id = 0;
    QString query;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
