#pragma once

#include "core/net/HttpGetRequest.h"

// One user's blog home: the header data with the first posts.
class BlogIndexInfoReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(BlogIndexInfoReqInfo)
    Q_PROPERTY(QString user_id MEMBER user_id)

public:
    QString user_id;

    QString requestPath() const override { return QStringLiteral("microblog/getBlogHomePageInfo"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
