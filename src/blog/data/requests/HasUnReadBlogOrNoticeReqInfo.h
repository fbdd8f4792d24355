#pragma once

#include "core/net/HttpGetRequest.h"

// Whether posts newer than the one the user has seen, or unread notices, exist.
class HasUnReadBlogOrNoticeReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(HasUnReadBlogOrNoticeReqInfo)
    Q_PROPERTY(QString latest_item_id MEMBER latest_item_id)

public:
    // The newest post id the user has seen, "0" when none.
    QString latest_item_id;

    QString requestPath() const override { return QStringLiteral("microblog/notices/hasUnReadBlogOrNotice"); }
    const ModelClass *responseInfoClass() const override;
};
