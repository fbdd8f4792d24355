#pragma once

#include "qa/data/requests/QARequest.h"

// Deletes the user's own answer.
// It changes the service's data, so it is never answered from the cache.
class DeleteAnswerReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(DeleteAnswerReqInfo)
    Q_PROPERTY(QVariant question_id MEMBER question_id)
    Q_PROPERTY(QVariant id MEMBER id)
    Q_PROPERTY(QString summary_id MEMBER summary_id)

public:
    QVariant question_id;
    QVariant id;
    QString summary_id;

    DeleteAnswerReqInfo();

    QString requestPath() const override { return QStringLiteral("qa/answer/delete"); }
};
