#pragma once

#include "core/net/HttpGetRequest.h"

// Makes an uploaded picture (`photo`, its address) the user's avatar. Answers the raw JSON.
class UpdateAvatarReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(UpdateAvatarReqInfo)
    Q_PROPERTY(QString photo MEMBER photo)

public:
    QString photo;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
