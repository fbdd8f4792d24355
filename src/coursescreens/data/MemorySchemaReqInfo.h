#pragma once

#include "core/net/HttpGetRequest.h"

// The review outline of a course: a plain JSON object with the text under "schema".
class MemorySchemaReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(MemorySchemaReqInfo)
    Q_PROPERTY(QVariant course_id MEMBER course_id)

public:
    MemorySchemaReqInfo();

    QVariant course_id;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
