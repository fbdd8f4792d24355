#pragma once

#include "core/net/HttpGetRequest.h"

// Deletes a post.
// Never answered from the cache: only the network's answer may change a post.
class BlogDeleteReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(BlogDeleteReqInfo)

public:
    BlogDeleteReqInfo();

    qint64 blogId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/delete"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
