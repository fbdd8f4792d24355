#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// A page of the classes open for sign-up, after the publishing time of the last row shown;
// never from the cache.
class MoreTrainingReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(MoreTrainingReqInfo)

public:
    // Empty on the first page, which then sends none.
    QString last_item_time;
    qint64 page_count = 20;
    MoreTrainingReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
