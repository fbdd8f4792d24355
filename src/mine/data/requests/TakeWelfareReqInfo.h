#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// Collects the reward of a finished task, named by its `param`. It credits the user, so it
// never answers from the cache and is sent once.
class TakeWelfareReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TakeWelfareReqInfo)
    Q_PROPERTY(QString param MEMBER param)

public:
    QString param;

    TakeWelfareReqInfo();
    QString requestPath() const override { return QStringLiteral("everydayTask/takeWelfare"); }
    const ModelClass *responseInfoClass() const override { return nullptr; }
};
