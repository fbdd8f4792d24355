#pragma once

#include "core/net/HttpGetRequest.h"

// The user's level and coin record. `userId` is never set, so it sends no parameter.
class UserExperienceReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(UserExperienceReqInfo)
    Q_PROPERTY(QString userId MEMBER userId)

public:
    QString userId;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
