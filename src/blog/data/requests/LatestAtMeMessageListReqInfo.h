#pragma once

#include "core/net/HttpGetRequest.h"

// The first page of the @me notices.
class LatestAtMeMessageListReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(LatestAtMeMessageListReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("microblog/notices/at/list/newest"); }
    const ModelClass *responseInfoClass() const override;
};
