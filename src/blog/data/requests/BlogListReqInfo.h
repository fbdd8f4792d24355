#pragma once

#include "core/net/HttpGetRequest.h"

// A list of one post's rows (comments or praises): `page_count` and `blog_id`.
class BlogListReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(BlogListReqInfo)

public:
    qint64 blogId = 0;

protected:
    QVariantMap makeParams() override;
};
