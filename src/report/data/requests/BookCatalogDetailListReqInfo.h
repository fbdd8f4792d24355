#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A page of the books of one category, from 1; the service decides how many a page holds.
class BookCatalogDetailListReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(BookCatalogDetailListReqInfo)
    Q_PROPERTY(QString catalog_code MEMBER catalog_code)
    Q_PROPERTY(qint64 page MEMBER page)

public:
    // Not sent while null.
    QString catalog_code;
    qint64 page = 1;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
