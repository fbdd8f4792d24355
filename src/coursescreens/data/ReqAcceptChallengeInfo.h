#pragma once

#include "core/net/HttpGetRequest.h"

// Accepts an advanced challenge of a course; the answer is not read.
class ReqAcceptChallengeInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ReqAcceptChallengeInfo)
    Q_PROPERTY(QVariant course_id MEMBER course_id)
    Q_PROPERTY(qint64 pass_type MEMBER pass_type)

public:
    ReqAcceptChallengeInfo();

    QVariant course_id;
    qint64 pass_type = 0;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
