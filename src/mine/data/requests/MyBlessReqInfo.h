#pragma once

#include "mine/data/requests/AccountGetRequest.h"

class QDateTime;

// A page of the colleagues who wished the user on one birthday, after the sender whose `id`
// is `last_item_id`; never from the cache.
class MyBlessReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(MyBlessReqInfo)
    Q_PROPERTY(QString birthday MEMBER birthday)
    Q_PROPERTY(QString last_item_id MEMBER last_item_id)
    Q_PROPERTY(qint64 page_count MEMBER page_count)

public:
    QString birthday;
    QString last_item_id;
    qint64 page_count = 20;

    MyBlessReqInfo() { setUseCache(false); }
    // "yyyy-MM-dd" in the device's time zone; no date, no birthday.
    void setupBirthdayWithDate(const QDateTime &date);
    QString requestPath() const override { return QStringLiteral("birthday/getBlessmePersons"); }
    const ModelClass *responseInfoClass() const override;
};
