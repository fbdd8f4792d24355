#pragma once

#include "core/net/HttpGetRequest.h"

#include <QVariant>

// The full record of one exam task; never from the cache.
class ExamDetailReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ExamDetailReqInfo)

public:
    QVariant examId;
    ExamDetailReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
