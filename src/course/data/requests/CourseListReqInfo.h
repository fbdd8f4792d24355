#pragma once

#include "core/net/HttpGetRequest.h"

#include <optional>

// A page of 20 of the user's courses of some statuses, after the row `last_item_id` (0 for
// the first page). The statuses go as one text joined by ","; without a list no status is
// sent.
class CourseListReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseListReqInfo)

public:
    qint64 page_count = 20;
    qint64 last_item_id = 0;
    std::optional<QVariantList> status;
    QString course_type_code;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
    bool mock_enable() const override { return true; }

protected:
    QVariantMap makeParams() override;
};
