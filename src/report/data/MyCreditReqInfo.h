/*
 * Declares the credits request, a GET without parameters of its own, whose answer is parsed into
 * the model named by responseInfoClass.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// The user's credits, in one answer.
class MyCreditReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(MyCreditReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("myCredit/get"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
