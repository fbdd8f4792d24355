#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// The birthday index with the first page of today's birthdays; never from the cache.
class BirthdayIndexReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(BirthdayIndexReqInfo)
    Q_PROPERTY(qint64 page_count MEMBER page_count)

public:
    qint64 page_count = 20;

    BirthdayIndexReqInfo() { setUseCache(false); }
    QString requestPath() const override { return QStringLiteral("birthday/getBirthdayIndex"); }
    const ModelClass *responseInfoClass() const override;
};
