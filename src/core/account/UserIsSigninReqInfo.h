#pragma once

#include "core/net/HttpGetRequest.h"

// Whether the user has signed in today: the boolean at "flag" of the raw answer.
class UserIsSigninReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(UserIsSigninReqInfo)

public:
    UserIsSigninReqInfo();

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
