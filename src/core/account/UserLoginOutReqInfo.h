#pragma once

#include "core/net/HttpGetRequest.h"

// Ends the session on the service, which revokes the ticket.
class UserLoginOutReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(UserLoginOutReqInfo)

public:
    UserLoginOutReqInfo();

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
