/*
 * Carries only the learner's id, which has to be set before start().
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// One learner's login and learning figures.
class StudyStaticsReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(StudyStaticsReqInfo)

public:
    // No check stops the default 0 from being sent.
    qint64 staff_id = 0;

    QString requestPath() const override { return QStringLiteral("report/get/userStudyStatics"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
