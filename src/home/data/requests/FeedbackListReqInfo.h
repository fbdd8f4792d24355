#pragma once

#include "core/net/HttpGetRequest.h"

// A page of the user's own feedback, newest first, after `last_item_id`; cacheable, though a
// later page never comes from the cache.
class FeedbackListReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(FeedbackListReqInfo)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 item_id MEMBER item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)

public:
    // Null (left out) for the first page.
    QString last_item_id;
    // The service expects the key; nothing sets it.
    qint64 item_id = 0;
    qint64 page_count = 20;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
