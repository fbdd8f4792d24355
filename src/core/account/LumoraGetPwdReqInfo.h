#pragma once

#include "core/net/HttpGetRequest.h"

// Asks the service to send a forgotten password to the user's phone, identified by the
// card number, the business password, the mobile number and the identity document. The
// body also describes the device under "commonParam".
class LumoraGetPwdReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(LumoraGetPwdReqInfo)
    Q_PROPERTY(QString dealerNo MEMBER dealerNo)
    Q_PROPERTY(QString businessPwd MEMBER businessPwd)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString identity MEMBER identity)

public:
    QString dealerNo;
    QString businessPwd;
    QString phone;
    QString identity;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
