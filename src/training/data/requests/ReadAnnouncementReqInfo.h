#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// Reports one announcement as read. It changes the server's state, so it never answers from
// the cache.
class ReadAnnouncementReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ReadAnnouncementReqInfo)

public:
    QString announcement_id;
    ReadAnnouncementReqInfo();

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
