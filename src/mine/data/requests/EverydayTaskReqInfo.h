#pragma once

#include "mine/data/requests/AccountGetRequest.h"

// Today's everyday tasks of the user; cacheable.
class EverydayTaskReqInfo final : public AccountGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(EverydayTaskReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("everydayTask/listTasks"); }
    const ModelClass *responseInfoClass() const override;
};
