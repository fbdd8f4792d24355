#pragma once

#include "core/net/HttpGetRequest.h"

// The user's favourite courses, a page of 20 after the row `last_item_id` (0: first page).
class CoursesCollectionReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CoursesCollectionReqInfo)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(qint64 last_item_id MEMBER last_item_id)
    Q_PROPERTY(QString course_type_code MEMBER course_type_code)

public:
    qint64 page_count = 20;
    qint64 last_item_id = 0;
    QString course_type_code;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
