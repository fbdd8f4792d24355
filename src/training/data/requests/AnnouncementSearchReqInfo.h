#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A page of the announcements found for a keyword, after the result numbered `lastItemId`
// (0 for the first page).
class AnnouncementSearchReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(AnnouncementSearchReqInfo)

public:
    QString keyword;
    qint64 lastItemId = 0;
    qint64 pageCount = 20;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
