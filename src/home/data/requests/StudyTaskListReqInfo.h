#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// One page of the user's learning tasks; never from the cache.
class StudyTaskListReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(StudyTaskListReqInfo)

public:
    qint64 page = 1;
    qint64 page_count = 20;
    StudyTaskListReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
