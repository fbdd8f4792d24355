#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A request about one open course, by its id as decimal text. Its answers change with what
// the user does (favourites, praises, the detail's flags), so none comes from the cache.
class OpenCourseIdReqInfo : public HttpGetRequest
{
    Q_GADGET

public:
    QString course_id;

    OpenCourseIdReqInfo();
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
