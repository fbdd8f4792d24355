#pragma once

#include "core/net/HttpGetRequest.h"

// A further page of the comment notices, after the last held notice.
class MoreCommentMessageListReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(MoreCommentMessageListReqInfo)

public:
    qint64 lastItemId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/notices/comment/list"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
