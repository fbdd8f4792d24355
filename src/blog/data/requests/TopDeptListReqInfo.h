/*
 * Declares a GET with no fields or parameters of its own, but with its own choice of HTTP manager.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// The organisation's top departments.
class TopDeptListReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(TopDeptListReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("department/listTopDepartment"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
