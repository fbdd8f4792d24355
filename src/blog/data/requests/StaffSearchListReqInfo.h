#pragma once

#include "core/net/HttpGetRequest.h"

#include <optional>

// One page of the staff search by name: `staff_name` (sent as typed, even empty),
// `page_count`, and `last_item_id` only for a page after the first.
class StaffSearchListReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(StaffSearchListReqInfo)

public:
    QString staffName;
    std::optional<qint64> lastItemId;
    qint64 pageCount = 1000;

    QString requestPath() const override { return QStringLiteral("staff/listStaffByStaffName"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
