#pragma once

#include "blog/data/requests/BlogListReqInfo.h"

// The first page of a post's comments.
// Always asked of the network.
class LatestCommentListReqInfo : public BlogListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(LatestCommentListReqInfo)

public:
    LatestCommentListReqInfo();

    QString requestPath() const override { return QStringLiteral("microblog/comment/list/newest"); }
    const ModelClass *responseInfoClass() const override;
};
