#pragma once

#include "core/net/HttpGetRequest.h"

// Withdraws the user's praise of a post.
// Never answered from the cache: only the network's answer may change a post.
class PraiseDeleteReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(PraiseDeleteReqInfo)

public:
    PraiseDeleteReqInfo();

    qint64 blogId = 0;
    qint64 blogAuthorId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/like/delete"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
