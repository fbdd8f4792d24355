#pragma once

#include "blog/data/requests/BlogListReqInfo.h"

// A further page of a post's comments, after the last held comment.
class MoreCommentListReqInfo : public BlogListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(MoreCommentListReqInfo)

public:
    qint64 lastItemId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/comment/list"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
