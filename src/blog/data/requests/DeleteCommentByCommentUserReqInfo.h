#pragma once

#include "core/net/HttpGetRequest.h"

// The comment's author deletes it.
// Never answered from the cache: only the network's answer may change a post.
class DeleteCommentByCommentUserReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(DeleteCommentByCommentUserReqInfo)

public:
    DeleteCommentByCommentUserReqInfo();

    qint64 blogId = 0;
    qint64 blogAuthorId = 0;
    qint64 commentId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/comment/deleteByCommentUser"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
