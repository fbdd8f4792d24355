#pragma once

#include "blog/data/requests/BlogListReqInfo.h"

// The first page of a post's praises.
// Always asked of the network.
class LatestPraiseListReqInfo : public BlogListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(LatestPraiseListReqInfo)

public:
    LatestPraiseListReqInfo();

    QString requestPath() const override { return QStringLiteral("microblog/like/list/newest"); }
    const ModelClass *responseInfoClass() const override;
};
