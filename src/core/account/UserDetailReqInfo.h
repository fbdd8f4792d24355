#pragma once

#include "core/net/HttpGetRequest.h"

// The logged-in user's profile. `userId` is never set by the session, so it sends no
// parameter.
class UserDetailReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(UserDetailReqInfo)
    Q_PROPERTY(QString userId MEMBER userId)

public:
    QString userId;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
