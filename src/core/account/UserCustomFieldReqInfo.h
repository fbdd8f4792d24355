#pragma once

#include "core/net/HttpGetRequest.h"

// The tenant's captions for the fields named in `keys` ("post,position").
class UserCustomFieldReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(UserCustomFieldReqInfo)
    Q_PROPERTY(QString keys MEMBER keys)

public:
    UserCustomFieldReqInfo();

    QString keys;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
