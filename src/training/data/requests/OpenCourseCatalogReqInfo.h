#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A page of an open-course catalogue list, by page number from 1, of one course type when a
// code is given. A page above the first never comes from the cache.
class OpenCourseCatalogReqInfo : public HttpGetRequest
{
    Q_GADGET

public:
    qint64 page = 1;
    qint64 page_count = 20;
    // Left out when null.
    QString course_type_code;

    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
