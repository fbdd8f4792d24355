#pragma once

#include "qa/data/requests/QARequest.h"

// Deletes the user's own question.
// It changes the service's data, so it is never answered from the cache.
class DeleteQuestionReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(DeleteQuestionReqInfo)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString summary_id MEMBER summary_id)

public:
    QString id;
    QString summary_id;

    DeleteQuestionReqInfo();

    QString requestPath() const override { return QStringLiteral("question/delete"); }
};
