/*
 * Describes the request for the newest timeline posts; unlike MoreBlogListReqInfo, it adds no
 * last_item_id.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// The first page of the timeline.
class LatestBlogListReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(LatestBlogListReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("microblog/list/newest"); }
    const ModelClass *responseInfoClass() const override;
};
