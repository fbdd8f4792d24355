#pragma once

#include "core/net/HttpGetRequest.h"

// A page of the book categories, from 1; the service decides how many a page holds.
class BookRecommendListReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(BookRecommendListReqInfo)
    Q_PROPERTY(qint64 page MEMBER page)

public:
    qint64 page = 1;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
