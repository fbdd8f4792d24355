#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// A page of collected rewards after `last_item_id` (left out for the first page).
class RewardHistoryReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(RewardHistoryReqInfo)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)

public:
    QString last_item_id;
    qint64 page_count = 20;

    QString requestPath() const override { return QStringLiteral("wel/listHisWel"); }
    const ModelClass *responseInfoClass() const override;
};
