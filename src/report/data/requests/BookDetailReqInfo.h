#pragma once

#include "core/net/HttpGetRequest.h"

#include <QVariant>

// One book's detail, asked by the id exactly as its list row carried it.
class BookDetailReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(BookDetailReqInfo)
    Q_PROPERTY(QVariant book_id MEMBER book_id)

public:
    // Not sent while it holds nothing.
    QVariant book_id;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
