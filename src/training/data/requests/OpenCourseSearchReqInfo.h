#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A page of the open courses whose name matches a keyword, after the course id of the last row
// held (0 for the first page). Never from the cache.
class OpenCourseSearchReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseSearchReqInfo)

public:
    QString query;
    qint64 last_item_id = 0;
    qint64 page_count = 20;

    OpenCourseSearchReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
