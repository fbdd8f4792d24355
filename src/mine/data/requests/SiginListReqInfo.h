#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// The days of a month ("yyyy-MM") on which the user signed in, with the month's bonus.
class SiginListReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(SiginListReqInfo)
    Q_PROPERTY(QString month MEMBER month)

public:
    QString month;

    QString requestPath() const override { return QStringLiteral("account/getSigninList"); }
    const ModelClass *responseInfoClass() const override;
};
