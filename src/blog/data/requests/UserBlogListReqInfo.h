#pragma once

#include "core/net/HttpGetRequest.h"

// A further page of one user's posts, after the last shown post.
class UserBlogListReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(UserBlogListReqInfo)

public:
    QString userId;
    qint64 lastItemId = 0;
    qint64 pageCount = 20;

    QString requestPath() const override { return QStringLiteral("microblog/listMoreBlogsByAuthor"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
