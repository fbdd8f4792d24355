#pragma once

#include "core/net/HttpGetRequest.h"

// The summary of a user's Q&A home page on the account service; cacheable.
class HomePageReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(HomePageReqInfo)
    Q_PROPERTY(QString user_id MEMBER user_id)

public:
    QString user_id;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
