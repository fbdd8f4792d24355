#pragma once

#include "core/net/HttpGetRequest.h"

#include <QStringList>

// Posts one scenario-training record: its text and the addresses of its uploaded photos.
class ScenarioAddReqInfo final : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(ScenarioAddReqInfo)

public:
    qint64 courseId = 0;
    qint64 passLevel = 0;
    QString content;
    QStringList images;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
