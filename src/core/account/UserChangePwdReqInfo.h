#pragma once

#include "core/net/HttpGetRequest.h"

// Changes the user's password; the service checks the old one first.
class UserChangePwdReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(UserChangePwdReqInfo)

public:
    QString pass_old;
    QString pass_new;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    // The wire keys differ from the property names: "new_pass" and "old_pass".
    QVariantMap makeParams() override;
};
