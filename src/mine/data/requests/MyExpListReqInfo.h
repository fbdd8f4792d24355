#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// A page of the user's experience list after `last_item_id` (left out for the first page),
// never from the cache. The answer comes in either of its shapes and is read by the manager.
class MyExpListReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(MyExpListReqInfo)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)

public:
    QString last_item_id;
    qint64 page_count = 20;

    MyExpListReqInfo();
    QString requestPath() const override { return QStringLiteral("wel/getExpList"); }
    const ModelClass *responseInfoClass() const override;
};
