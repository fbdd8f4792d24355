#pragma once

#include "core/net/HttpGetRequest.h"

// The user's to-do list on the account service: a plain list of to-dos; cacheable.
class TodoListReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TodoListReqInfo)

public:
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override { return {}; }
};
