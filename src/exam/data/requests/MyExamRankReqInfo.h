#pragma once

#include "core/net/HttpGetRequest.h"

#include <QVariant>

// The ranking of one exam task; never from the cache.
class MyExamRankReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(MyExamRankReqInfo)

public:
    QVariant examId;
    MyExamRankReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
