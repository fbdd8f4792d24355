#pragma once

#include "core/net/HttpGetRequest.h"

// Logs a user in. `skip_duplicate_entries` overrides the refusal of an account that is
// logged in elsewhere (error code 10000).
class UserLoginReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(UserLoginReqInfo)
    Q_PROPERTY(QString tenant_code MEMBER tenant_code)
    Q_PROPERTY(QString user_name MEMBER user_name)
    Q_PROPERTY(QString password MEMBER password)
    Q_PROPERTY(bool skip_duplicate_entries MEMBER skip_duplicate_entries)

public:
    QString tenant_code;
    QString user_name;
    QString password;
    bool skip_duplicate_entries = false;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
