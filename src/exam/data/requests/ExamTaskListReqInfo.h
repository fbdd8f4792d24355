#pragma once

#include "core/net/HttpGetRequest.h"

#include <QVariant>

// A page of the user's exam tasks; never from the cache.
class ExamTaskListReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ExamTaskListReqInfo)

public:
    qint64 page = 1;
    qint64 page_count = 20;
    ExamTaskListReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
