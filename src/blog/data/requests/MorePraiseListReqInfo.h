#pragma once

#include "blog/data/requests/BlogListReqInfo.h"

// A further page of a post's praises, after the last held praise.
class MorePraiseListReqInfo : public BlogListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(MorePraiseListReqInfo)

public:
    qint64 lastItemId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/like/list"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
