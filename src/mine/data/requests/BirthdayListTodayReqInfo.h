#pragma once

#include "mine/data/requests/AccountGetRequest.h"

#include <QVariant>

// A later page of today's birthdays, after the row whose `index` is `last_item_id`.
class BirthdayListTodayReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(BirthdayListTodayReqInfo)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(QVariant last_item_id MEMBER last_item_id)

public:
    qint64 page_count = 20;
    QVariant last_item_id;

    BirthdayListTodayReqInfo() { setUseCache(false); }
    QString requestPath() const override { return QStringLiteral("birthday/getBirthListToday"); }
    const ModelClass *responseInfoClass() const override;
};
