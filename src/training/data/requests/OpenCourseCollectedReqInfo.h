#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A page of the user's favourite open courses after the favourite with `last_item_id` (0 on
// the first page, which alone may come from the cache).
class OpenCourseCollectedReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseCollectedReqInfo)

public:
    qint64 page_count = 20;
    qint64 last_item_id = 0;
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
