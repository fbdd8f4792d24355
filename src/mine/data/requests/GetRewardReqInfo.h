#pragma once

#include "core/net/HttpGetRequest.h"

// Collects one reward by its `untake_id`, as a JSON body.
class GetRewardReqInfo final : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(GetRewardReqInfo)
    Q_PROPERTY(qint64 untake_id MEMBER untake_id)

public:
    qint64 untake_id = 0;

    QString requestPath() const override { return QStringLiteral("wel/getSpeUntakeWel"); }
    const ModelClass *responseInfoClass() const override { return nullptr; }
    HttpManager *httpManager() const override;
};
