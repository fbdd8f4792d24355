#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A page of an open-course list that continues after the time of the last row held, sent
// back exactly as the service wrote it. A page with that time never comes from the cache.
class OpenCourseTimePageReqInfo : public HttpGetRequest
{
    Q_GADGET

public:
    qint64 page_count = 20;
    // Null on the first page, which then sends none.
    QString last_item_time;

    HttpManager *httpManager() const override;
    bool isContinuationPage() override;

protected:
    QVariantMap makeParams() override;
};
