#pragma once

#include "core/net/HttpGetRequest.h"

// The state of the learner's practice runs of a task: a plain JSON object.
class ReqExerciseInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(ReqExerciseInfo)
    Q_PROPERTY(QVariant course_id MEMBER course_id)
    Q_PROPERTY(quint64 pass_level MEMBER pass_level)

public:
    ReqExerciseInfo();

    QVariant course_id;
    quint64 pass_level = 0;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
