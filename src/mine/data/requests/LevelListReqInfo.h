#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// A page of the user's experience gains after `last_item_id` (left out for the first page).
// The answer comes in either of its shapes (see ExpAnswerShape) and is read by the manager.
class LevelListReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(LevelListReqInfo)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)

public:
    qint64 page_count = 20;
    QString last_item_id;

    QString requestPath() const override { return QStringLiteral("wel/getExpList"); }
    const ModelClass *responseInfoClass() const override;
};
