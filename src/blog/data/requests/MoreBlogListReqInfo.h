#pragma once

#include "core/net/HttpGetRequest.h"

// A further page of the timeline, after the last held post.
class MoreBlogListReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(MoreBlogListReqInfo)

public:
    qint64 lastItemId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/list"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
