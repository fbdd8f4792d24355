#pragma once

#include "core/net/HttpGetRequest.h"

// Reports a post.
// Never answered from the cache: only the network's answer may change a post.
class BlogInformReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(BlogInformReqInfo)

public:
    BlogInformReqInfo();

    qint64 blogId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/inform"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
