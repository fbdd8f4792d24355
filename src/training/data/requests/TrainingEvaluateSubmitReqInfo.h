#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>
#include <QVariantList>

// Submits the user's evaluation of a class: the comment and one entry per rated item, as a
// JSON body.
class TrainingEvaluateSubmitReqInfo final : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(TrainingEvaluateSubmitReqInfo)

public:
    QString training_id;
    QString evaluation_content;
    // One {content_id, user_score} object per item.
    QVariantList evaluation_detail;
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
