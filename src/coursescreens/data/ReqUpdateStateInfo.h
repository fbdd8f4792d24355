#pragma once

#include "core/net/HttpGetRequest.h"

// Starts the next practice run of a task; the answer is not read.
class ReqUpdateStateInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(ReqUpdateStateInfo)
    Q_PROPERTY(QVariant course_id MEMBER course_id)
    Q_PROPERTY(quint64 pass_level MEMBER pass_level)

public:
    ReqUpdateStateInfo();

    QVariant course_id;
    quint64 pass_level = 0;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
