#pragma once

#include "core/net/HttpGetRequest.h"

// The whole department tree the manager may see: one root department.
class DepartmentTreeReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(DepartmentTreeReqInfo)

public:

    QString requestPath() const override { return QStringLiteral("departmentTree/getDepartmentTreeVo"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
