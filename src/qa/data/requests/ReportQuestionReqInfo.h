#pragma once

#include "qa/data/requests/QARequest.h"

// Reports another user's question.
// It changes the service's data, so it is never answered from the cache.
class ReportQuestionReqInfo : public QAGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ReportQuestionReqInfo)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString summary_id MEMBER summary_id)

public:
    QString id;
    QString summary_id;

    ReportQuestionReqInfo();

    QString requestPath() const override { return QStringLiteral("question/report"); }
};
