#pragma once

#include "core/net/HttpGetRequest.h"

// The first page of the praise notices.
class LatestPraiseMessageListReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(LatestPraiseMessageListReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("microblog/notices/like/list/newest"); }
    const ModelClass *responseInfoClass() const override;
};
