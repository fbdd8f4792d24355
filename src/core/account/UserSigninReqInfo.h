#pragma once

#include "core/net/HttpGetRequest.h"

// Today's sign-in of the user `userId` (decimal). Answers the raw JSON.
class UserSigninReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(UserSigninReqInfo)
    Q_PROPERTY(QString userId MEMBER userId)

public:
    UserSigninReqInfo();

    QString userId;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
