#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A page of the enterprise announcements after `last_item_id`; cacheable, though a later
// page never comes from the cache.
class AnnouncementReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(AnnouncementReqInfo)

public:
    // None for the first page.
    QString last_item_id;
    qint64 page_count = 20;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
