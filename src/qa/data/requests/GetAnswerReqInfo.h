/*
 * Declares a get request that carries a single id and names the model class its answer is read
 * into.
 */
#pragma once

#include "qa/data/requests/QARequest.h"

// One answer by its id.
class GetAnswerReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(GetAnswerReqInfo)
    Q_PROPERTY(QString id MEMBER id)

public:
    QString id;

    QString requestPath() const override { return QStringLiteral("qa/answer/get"); }
    const ModelClass *responseInfoClass() const override;
};
