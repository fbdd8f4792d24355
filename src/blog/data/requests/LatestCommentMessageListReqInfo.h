/*
 * Describes the request for the newest comment notices, sharing its response class with the @me
 * and praise notice requests.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// The first page of the comment notices.
class LatestCommentMessageListReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(LatestCommentMessageListReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("microblog/notices/comment/list/newest"); }
    const ModelClass *responseInfoClass() const override;
};
