/*
 * Asks the training service for one question by GET, with `id` as the one declared property; the
 * answer is read as a QuestionModel.
 */
#pragma once

#include "qa/data/requests/QARequest.h"

// One question by its id.
class GetQuestionReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(GetQuestionReqInfo)
    Q_PROPERTY(QString id MEMBER id)

public:
    QString id;

    QString requestPath() const override { return QStringLiteral("question/get"); }
    const ModelClass *responseInfoClass() const override;
};
