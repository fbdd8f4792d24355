#pragma once

#include "core/net/HttpGetRequest.h"

// One post fresh from the service.
// Always asked of the network.
class BlogDetailReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(BlogDetailReqInfo)

public:
    BlogDetailReqInfo();

    qint64 blogId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/get"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
