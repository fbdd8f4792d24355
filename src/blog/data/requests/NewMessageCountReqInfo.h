#pragma once

#include "core/net/HttpGetRequest.h"

// The unread notice counts of the current user.
class NewMessageCountReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(NewMessageCountReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("microblog/notices/hasUnRead"); }
    const ModelClass *responseInfoClass() const override;
};
