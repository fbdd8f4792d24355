#pragma once

#include "core/net/HttpGetRequest.h"

// A user's whole profile on the account service, as their profile page shows it; cacheable.
class HomePageDetailReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(HomePageDetailReqInfo)
    Q_PROPERTY(QString user_id MEMBER user_id)

public:
    QString user_id;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
