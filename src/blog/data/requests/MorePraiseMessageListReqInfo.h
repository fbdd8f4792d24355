#pragma once

#include "core/net/HttpGetRequest.h"

// A further page of the praise notices, after the last held notice.
class MorePraiseMessageListReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(MorePraiseMessageListReqInfo)

public:
    qint64 lastItemId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/notices/like/list"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
