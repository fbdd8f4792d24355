#pragma once

#include "core/net/HttpGetRequest.h"

// The post's author deletes a comment.
// Never answered from the cache: only the network's answer may change a post.
class DeleteCommentByBlogAuthorReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(DeleteCommentByBlogAuthorReqInfo)

public:
    DeleteCommentByBlogAuthorReqInfo();

    qint64 blogId = 0;
    qint64 commentId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/comment/deleteByBlogAuthor"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
