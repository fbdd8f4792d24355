#pragma once

#include "core/net/HttpGetRequest.h"

// Reports that the learner read the review outline; may pass the memory-curve task.
class MemorySchemaReadReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(MemorySchemaReadReqInfo)
    Q_PROPERTY(QVariant course_id MEMBER course_id)

public:
    MemorySchemaReadReqInfo();

    QVariant course_id;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
