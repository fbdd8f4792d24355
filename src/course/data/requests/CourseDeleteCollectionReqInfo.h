#pragma once

#include "core/net/HttpGetRequest.h"

// Removes courses from the user's favourites: their ids joined by ",".
class CourseDeleteCollectionReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseDeleteCollectionReqInfo)

public:
    QVariantList course_id;

    CourseDeleteCollectionReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
