#pragma once

#include "core/net/HttpGetRequest.h"

#include <QString>

// One learning task again; cacheable. The path ends with the question mark the service
// expects; the id follows as the query.
class StudyTaskDetailReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(StudyTaskDetailReqInfo)

public:
    // The task's item id.
    QString course_id;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
