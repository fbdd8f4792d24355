/*
 * Declares a POST request, while PraiseDeleteReqInfo is a GET; both ids start at 0 and are sent
 * even when unset.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// Praises a post.
class PraiseAddReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(PraiseAddReqInfo)

public:
    qint64 blogId = 0;
    qint64 blogAuthorId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/like/add"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
