#pragma once

#include "core/net/HttpGetRequest.h"

// A page of the learner's records of one scenario-use task.
class ScenarioListReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ScenarioListReqInfo)

public:
    qint64 courseId = 0;
    qint64 passLevel = 0;
    // 0 for the first page, else the id of the last record already shown.
    qint64 lastItemId = 0;
    qint64 pageCount = 20;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
