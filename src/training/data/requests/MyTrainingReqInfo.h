#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// One page of the user's classes; never from the cache.
class MyTrainingReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(MyTrainingReqInfo)

public:
    qint64 type = 0;
    qint64 page = 1;
    qint64 page_count = 20;
    MyTrainingReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
